#pragma once

#include "tracking/AREnvironmentProbe.h"
#include "tracking/ARTrackableManager.h"

namespace kavrel {

/// Lets glossy objects mirror the real room: through a probe that the device places by itself, and those added by
/// hand. While it is disabled the probes keep their last pictures.
class AREnvironmentProbeManager : public ARTrackableManager<AREnvironmentProbe, ProbeState> {
public:
    AREnvironmentProbeManager(SceneObject& object, ARSessionOrigin& origin)
        : ARTrackableManager(object, origin, "AR Environment Probe") {}

    bool SupportsManualPlacement() const { return Session().Capabilities().ManualProbePlacement; }

    /// A probe at a world pose, or null when the device cannot place one. Hold it by `WeakRef`.
    AREnvironmentProbe* AddEnvironmentProbe(const Pose& pose);
    void RemoveEnvironmentProbe(AREnvironmentProbe& probe);

private:
    void OnFrame(const TrackingFrame& frame) override { Synchronize(frame.Probes); }
    void Request() override { Session().Requested.EnvironmentProbes = IsActive(); }
};

}  // namespace kavrel
