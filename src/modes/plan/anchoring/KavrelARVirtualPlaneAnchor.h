#pragma once

#include "core/events/IEventHub.h"
#include "modes/plan/anchoring/IGeometryChangeProvider.h"
#include "tracking/ARAnchorManager.h"
#include "tracking/ARPlaneManager.h"

namespace kavrel::ARPlan {

/// Pins the full-scale room to a detected plane. It publishes `AREnvironmentMappedEvent` once a plane is large enough,
/// and shows the planes while the room waits to be placed. The room stays its view's to destroy.
class KavrelARVirtualPlaneAnchor final : public IGeometryChangeProvider {
public:
    KavrelARVirtualPlaneAnchor(IEventHub& eventBus, ARAnchorManager& anchorManager, ARPlaneManager& planeManager);

    /// The room takes the place of the last one, if that was placed.
    void SetActiveProject(SceneObject& roomCenter);
    /// False, with the room where it was, when the device cannot anchor there.
    bool PlaceRoom(const Pose& pose, TrackableId plane);
    bool RoomPlaced() const { return static_cast<bool>(_roomAttachmentAnchor); }

    /// A placed room shows while this is on.
    bool ModeEnabled() const { return _modeEnabled; }
    void SetModeEnabled(bool enabled);

private:
    void OnARPlanesChanged(const ARPlanesChangedEventArgs& changes);
    void ReparentToAnchor();

    ARAnchorManager& _anchorManager;
    ARPlaneManager& _planeManager;
    IEventHub& _eventBus;
    WeakRef<SceneObject> _roomCenter;
    WeakRef<ARAnchor> _roomAttachmentAnchor;
    bool _environmentMapped = false;
    bool _modeEnabled = false;
    Connection _planesChanged;
};

}  // namespace kavrel::ARPlan
