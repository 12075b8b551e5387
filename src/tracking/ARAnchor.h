#pragma once

#include "engine/Component.h"
#include "tracking/TrackingTypes.h"

namespace kavrel {

class ARAnchorManager;

/// Pins its object to the real place where it is when it first becomes active: whenever the device corrects its idea
/// of that place, the object is moved there.
///
///     object.AddComponent<ARAnchor>(anchorManager);
class ARAnchor : public Component {
public:
    /// With a valid `plane`, the anchor moves with that plane.
    ARAnchor(SceneObject& object, ARAnchorManager& manager, TrackableId plane = {});

    /// Invalid while the device holds no anchor for it, as after a reset of the session.
    TrackableId Id() const { return _id; }

private:
    friend class ARAnchorManager;

    void OnEnable() override;
    void OnDestroy() override;

    WeakRef<ARAnchorManager> _manager;
    TrackableId _plane;
    TrackableId _id;
    Pose _sessionPose;
};

}  // namespace kavrel
