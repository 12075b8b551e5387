#include "tracking/ARSessionOrigin.h"

#include "engine/SceneObject.h"

namespace kavrel {

ARSessionOrigin::ARSessionOrigin(SceneObject& object, ARSession& session, float scale)
    : Component(object),
      _session(session),
      _scale(scale),
      _camera(object.CreateChild("AR Camera").AddComponent<Camera>()),
      _trackablesParent(object.CreateChild("Trackables")) {
    _camera.WorldScale = scale;
    _camera.NearClip *= scale;
    _camera.FarClip *= scale;
    // The session's first listener, so every manager's handlers find the camera in its new place.
    _frameUpdated = session.FrameUpdated.Connect([this](const TrackingFrame& frame) {
        _camera.Object().SetWorldPose(ToWorld(frame.CameraPose));
        _camera.FieldOfView = frame.FieldOfView;
        _camera.Background = frame.Picture;
    });
}

}  // namespace kavrel
