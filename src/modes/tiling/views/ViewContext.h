#pragma once

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "core/events/IEventHub.h"
#include "core/input/PlayerInput.h"
#include "modes/tiling/model/DefaultTilingSettings.h"
#include "tracking/ARPlaneManager.h"
#include "tracking/ARRaycastManager.h"
#include "tracking/ARSessionOrigin.h"

namespace kavrel::ARTile {

/// What both of the mode's views work with. All of it lives at least as long as their scene's services.
struct ViewContext {
    IEventHub& Hub;
    ARSessionOrigin& Origin;
    ARPlaneManager& PlaneManager;
    ARRaycastManager& RaycastManager;
    ARWorldLowestHighestPlaneDetection& FloorDetection;
    PlayerInput& InputActions;
    const DefaultTilingSettings& TilingSettings;
};

}  // namespace kavrel::ARTile
