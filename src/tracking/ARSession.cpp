/*
 * Runs the backend while the component is active, and configures it when needed before raising
 * each frame.
 */
#include "tracking/ARSession.h"

#include "engine/Engine.h"

namespace kavrel {

void ARSession::Reset() {
    if (IsActive()) _backend.Reset();
}

void ARSession::OnEnable() {
    _backend.Start();
    // An empty optional differs from any request, so the first update after each start configures
    // the backend.
    _configured.reset();
    _trackingUpdate = GetEngine().TrackingUpdate.Connect([this] { UpdateTracking(); });
}

void ARSession::OnDisable() {
    _trackingUpdate.Disconnect();
    _backend.Stop();
}

void ARSession::UpdateTracking() {
    if (_configured != Requested) {
        _backend.Configure(Requested);
        _configured = Requested;
    }
    FrameUpdated.Raise(_backend.Update(GetEngine().ScreenSize));
}

}  // namespace kavrel
