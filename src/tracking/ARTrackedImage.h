#pragma once

#include "engine/SceneObject.h"
#include "tracking/ARSessionOrigin.h"

namespace kavrel {

/// A print that the camera has recognised. Its object lies at the picture's centre: up out of its face, forward
/// towards its top edge.
class ARTrackedImage : public Component {
public:
    ARTrackedImage(SceneObject& object, ARSessionOrigin& origin, const ImageState& state)
        : Component(object), _origin(origin) {
        Apply(state);
    }

    TrackableId Id() const { return _state.Id; }
    /// The name that the picture has in the library.
    const QString& ReferenceName() const { return _state.ReferenceName; }
    /// In real metres.
    Vec2 Size() const { return _state.Size; }
    TrackingState State() const { return _state.State; }

private:
    template <class, class>
    friend class ARTrackableManager;

    bool Apply(const ImageState& state) {
        const bool updated = state.State == TrackingState::Tracking || state.State != _state.State ||
                             state.CenterPose != _state.CenterPose;
        _state = state;
        Object().SetWorldPose(_origin.ToWorld(state.CenterPose));
        return updated;
    }

    ARSessionOrigin& _origin;
    ImageState _state;
};

}  // namespace kavrel
