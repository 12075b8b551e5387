#pragma once

#include "engine/Scene.h"
#include "tracking/ARAnchorManager.h"
#include "tracking/ARCameraManager.h"
#include "tracking/AREnvironmentProbeManager.h"
#include "tracking/AROcclusionManager.h"
#include "tracking/ARPlaneManager.h"
#include "tracking/ARRaycastManager.h"
#include "tracking/ARTrackedImageManager.h"

namespace kavrel {

/// Builds a running session with its camera and all its managers in a scene. The scene owns them, and they outlive
/// its services: a service may use them in its destructor, when the session has stopped and they do nothing.
struct ARRig {
    /// `originScale` is the world's units to a real metre.
    ARRig(Scene& scene, ITrackingBackend& backend, float originScale = 1);

    ARSession& Session;
    ARSessionOrigin& Origin;
    Camera& MainCamera;
    // Frames reach the managers in this order. Anchors and probes come before those with listeners, which may add
    // some that the frame at hand does not list yet.
    ARAnchorManager& AnchorManager;
    AREnvironmentProbeManager& EnvironmentProbeManager;
    AROcclusionManager& OcclusionManager;
    ARCameraManager& CameraManager;
    ARPlaneManager& PlaneManager;
    ARTrackedImageManager& TrackedImageManager;
    ARRaycastManager& RaycastManager;
};

}  // namespace kavrel
