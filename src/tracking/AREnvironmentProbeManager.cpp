/*
 * Adds and removes probes by hand, on the device and in the scene together.
 */
#include "tracking/AREnvironmentProbeManager.h"

namespace kavrel {

AREnvironmentProbe* AREnvironmentProbeManager::AddEnvironmentProbe(const Pose& pose) {
    ITrackingBackend* backend = Session().Backend();
    const Pose sessionPose = Origin().ToSession(pose);
    const auto id = backend ? backend->AddProbe(sessionPose) : std::nullopt;
    // The probe joins the scene at once under the device's id, with no panorama yet.
    return id ? &Add({.Id = *id, .ProbePose = sessionPose, .Panorama = {}}) : nullptr;
}

void AREnvironmentProbeManager::RemoveEnvironmentProbe(AREnvironmentProbe& probe) {
    // Comes before Remove, while the probe's id can still be read.
    if (ITrackingBackend* backend = Session().Backend()) backend->RemoveProbe(probe.Id());
    Remove(probe);
}

}  // namespace kavrel
