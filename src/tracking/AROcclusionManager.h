#pragma once

#include "tracking/ARManager.h"

namespace kavrel {

/// Lets real things hide virtual ones, by giving the main camera the device's depth image. No depth is asked for
/// at first.
class AROcclusionManager : public ARManager {
public:
    using ARManager::ARManager;

    bool SupportsEnvironmentDepthImage() const { return Session().Capabilities().EnvironmentDepth; }

    EnvironmentDepthMode RequestedEnvironmentDepthMode() const { return _requestedMode; }
    void SetRequestedEnvironmentDepthMode(EnvironmentDepthMode mode);
    /// `Disabled`, whatever was asked for, while the manager is disabled or the device has no depth.
    EnvironmentDepthMode CurrentEnvironmentDepthMode() const { return Session().Requested.Depth; }

private:
    void OnFrame(const TrackingFrame& frame) override;
    void Request() override;

    EnvironmentDepthMode _requestedMode = EnvironmentDepthMode::Disabled;
};

}  // namespace kavrel
