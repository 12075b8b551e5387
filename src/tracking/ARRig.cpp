/*
 * Creates the session, its origin, and then the managers that depend on both. Members are
 * initialised in the order of their declaration in the struct, whatever the order written here, so
 * moving one there also changes when its manager connects to `FrameUpdated`.
 */
#include "tracking/ARRig.h"

namespace kavrel {

ARRig::ARRig(Scene& scene, ITrackingBackend& backend, float originScale)
    : Session(scene.CreateObject("AR Session").AddComponent<ARSession>(backend)),
      Origin(scene.CreateObject("AR Session Origin").AddComponent<ARSessionOrigin>(Session, originScale)),
      MainCamera(Origin.GetCamera()),
      AnchorManager(Origin.Object().AddComponent<ARAnchorManager>(Origin)),
      EnvironmentProbeManager(Origin.Object().AddComponent<AREnvironmentProbeManager>(Origin)),
      OcclusionManager(MainCamera.Object().AddComponent<AROcclusionManager>(Origin)),
      CameraManager(MainCamera.Object().AddComponent<ARCameraManager>(Origin)),
      PlaneManager(Origin.Object().AddComponent<ARPlaneManager>(Origin)),
      TrackedImageManager(Origin.Object().AddComponent<ARTrackedImageManager>(Origin)),
      RaycastManager(Origin.Object().AddComponent<ARRaycastManager>(Origin)) {}

}  // namespace kavrel
