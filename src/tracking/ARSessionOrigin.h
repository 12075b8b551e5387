#pragma once

#include "engine/graphics/Camera.h"
#include "tracking/ARSession.h"

namespace kavrel {

/// Ties the session's real metres to the scene's world, and keeps the main camera where the phone is.
///
/// The world's origin is the session's, so the floor lies below y = 0. Tracked positions are multiplied by `Scale`;
/// tracked objects keep unit scale, and the sizes of planes and images stay in real metres.
class ARSessionOrigin : public Component {
public:
    ARSessionOrigin(SceneObject& object, ARSession& session, float scale);

    ARSession& Session() const { return _session; }
    Camera& GetCamera() const { return _camera; }
    /// The parent of every plane, image, probe and attached anchor.
    SceneObject& TrackablesParent() const { return _trackablesParent; }
    /// World units to a real metre.
    float Scale() const { return _scale; }

    Pose ToWorld(const Pose& session) const { return {session.Position * _scale, session.Rotation}; }
    Pose ToSession(const Pose& world) const { return {world.Position / _scale, world.Rotation}; }

private:
    ARSession& _session;
    float _scale;
    Camera& _camera;
    SceneObject& _trackablesParent;
    Connection _frameUpdated;
};

}  // namespace kavrel
