#pragma once

#include "demo/modelling/Finish.h"

/// The seamless pictures on sanitary objects.
namespace kavrel::demo::Patterns {

extern const Pattern Oak;
extern const Pattern SlateHeights;

}  // namespace kavrel::demo::Patterns
