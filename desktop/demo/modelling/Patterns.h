#pragma once

#include "demo/modelling/Finish.h"

/// The pictures on objects, floors and walls.
namespace kavrel::demo::Patterns {

extern const Pattern Oak;
extern const Pattern SlateHeights;

extern const Pattern MarbleTiles;
extern const Pattern GreenTiles;
extern const Pattern ClayTiles;
extern const Pattern WhiteTiles;
extern const Pattern StoneTiles;
extern const Pattern PlankTiles;
extern const Pattern CementTiles;

}  // namespace kavrel::demo::Patterns
