#pragma once

#include "app/SharedInstaller.h"

namespace kavrel {

/// Tells the engine the app's scenes. Their order gives the build indices that the menu's buttons carry.
void RegisterScenes(Engine& engine, SharedInstaller& shared);

}  // namespace kavrel
