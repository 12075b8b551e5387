/*
 * Hangs the room under an anchor attached to a detected plane. Room and anchor may arrive in
 * either order: both paths end in the same reparenting, which does nothing until both exist. Plane
 * changes announce the first large plane and decide whether planes are shown.
 */
#include "modes/plan/anchoring/KavrelARVirtualPlaneAnchor.h"

#include <utility>

#include "core/ar/AREnvironmentMappedEvent.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

constexpr float MappedArea = 3;  // real square metres

}  // namespace

KavrelARVirtualPlaneAnchor::KavrelARVirtualPlaneAnchor(IEventHub& eventBus, ARAnchorManager& anchorManager,
                                                       ARPlaneManager& planeManager)
    : _anchorManager(anchorManager),
      _planeManager(planeManager),
      _eventBus(eventBus),
      _planesChanged(planeManager.PlanesChanged.Connect([this](const auto& changes) { OnARPlanesChanged(changes); })) {}

void KavrelARVirtualPlaneAnchor::SetActiveProject(SceneObject& roomCenter) {
    _roomCenter = &roomCenter;
    ReparentToAnchor();
}

bool KavrelARVirtualPlaneAnchor::PlaceRoom(const Pose& pose, TrackableId plane) {
    const ARPlane* floor = _planeManager.GetPlane(plane);
    ARAnchor* anchor = floor ? _anchorManager.AttachAnchor(*floor, pose) : nullptr;
    if (!anchor) return false;

    // The old anchor is held until the room hangs under the new one, and removed only then, as the
    // room is its child until that point.
    const WeakRef<ARAnchor> previous = std::exchange(_roomAttachmentAnchor, anchor);
    ReparentToAnchor();
    if (previous) _anchorManager.RemoveAnchor(*previous);
    GeometryPositionChanged.Raise(anchor->Object().Position());
    if (_roomCenter) _roomCenter->SetActive(_modeEnabled);
    Log::Development("Room placed!");
    return true;
}

void KavrelARVirtualPlaneAnchor::SetModeEnabled(bool enabled) {
    _modeEnabled = enabled;
    if (_roomCenter && RoomPlaced()) _roomCenter->SetActive(enabled);
}

void KavrelARVirtualPlaneAnchor::OnARPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    for (const ARPlane* plane : changes.Updated) {
        // Only the first updated plane of at least 3 square metres is announced; 1.5 by 2 metres
        // is just enough.
        if (_environmentMapped || plane->Area() < MappedArea) continue;
        _environmentMapped = true;
        _eventBus.Publish(AREnvironmentMappedEvent(this, plane->Id()));
    }
    // Evaluated at each plane change, so after a placement or a mode switch the planes follow with
    // the next change.
    _planeManager.SetTrackablesActive(_modeEnabled && !RoomPlaced());
}

void KavrelARVirtualPlaneAnchor::ReparentToAnchor() {
    if (!_roomAttachmentAnchor || !_roomCenter) return;
    _roomCenter->SetParent(&_roomAttachmentAnchor->Object(), Keep::LocalValues);
    // Only the position is reset; the room's local rotation and scale stay.
    _roomCenter->SetLocalPosition(Vec3(0));
}

}  // namespace kavrel::ARPlan
