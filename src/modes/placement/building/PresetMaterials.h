#pragma once

#include "engine/Resources.h"

namespace kavrel::ARPlace {

/// Puts the presets that ship with the app where a `MaterialProvider` looks for them.
void AddPresetMaterials(Resources& resources);

}  // namespace kavrel::ARPlace
