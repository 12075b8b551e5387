/*
 * Turns the wanted depth mode into the session's request, and gives the main camera each frame's
 * depth image, or none while depth is off.
 */
#include "tracking/AROcclusionManager.h"

namespace kavrel {

void AROcclusionManager::SetRequestedEnvironmentDepthMode(EnvironmentDepthMode mode) {
    _requestedMode = mode;
    Request();
}

void AROcclusionManager::OnFrame(const TrackingFrame& frame) {
    const bool wanted = CurrentEnvironmentDepthMode() != EnvironmentDepthMode::Disabled;
    Origin().GetCamera().EnvironmentDepth = wanted ? frame.Depth : nullptr;
}

void AROcclusionManager::Request() {
    const bool possible = IsActive() && SupportsEnvironmentDepthImage();
    Session().Requested.Depth = possible ? _requestedMode : EnvironmentDepthMode::Disabled;
    // A disabled manager hears no frames, so the last depth image has to be dropped here.
    if (!possible) Origin().GetCamera().EnvironmentDepth.reset();
}

}  // namespace kavrel
