#pragma once

#include <optional>

#include "engine/Component.h"
#include "platform/Signal.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel {

/// Runs the device's tracking service while it is active, and hands each of its frames to the managers.
class ARSession : public Component {
public:
    ARSession(SceneObject& object, ITrackingBackend& backend) : Component(object), _backend(backend) {}

    /// Moves the origin to the phone. Every trackable is reported as removed in the next frame.
    void Reset();

    TrackingCapabilities Capabilities() const { return _backend.Capabilities(); }

    /// Null while the session is stopped, as it is when its scene closes.
    ITrackingBackend* Backend() const { return IsActive() ? &_backend : nullptr; }

    /// What the managers ask for, each in its own field. It takes effect with the next frame.
    TrackingConfiguration Requested;

    Signal<const TrackingFrame&> FrameUpdated;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTracking();

    ITrackingBackend& _backend;
    std::optional<TrackingConfiguration> _configured;
    Connection _trackingUpdate;
};

}  // namespace kavrel
