/*
 * Watches plane updates until an upward plane exceeds the stable area, publishes its id, and
 * ignores later changes.
 */
#include "modes/measure/detection/ARStableFloorPlaneDetection.h"

#include "core/ar/AREnvironmentMappedEvent.h"

namespace kavrel::ARMeasure {
namespace {

/// In square metres.
constexpr float StableArea = 1.5F;

}  // namespace

ARStableFloorPlaneDetection::ARStableFloorPlaneDetection(ARPlaneManager& planeManager, IEventHub& eventBus)
    : _eventBus(eventBus),
      _planesChanged(planeManager.PlanesChanged.Connect([this](const auto& changes) { OnPlanesChanged(changes); })) {}

void ARStableFloorPlaneDetection::OnPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    if (_floorAvailable) return;
    // A newly added plane does not count until an update reports it.
    for (const ARPlane* plane : changes.Updated) {
        if (plane->Alignment() != PlaneAlignment::HorizontalUp || plane->Area() <= StableArea) continue;
        // Set before publishing, so a change raised by a handler returns early.
        _floorAvailable = true;
        _eventBus.Publish(AREnvironmentMappedEvent(this, plane->Id()));
    }
}

}  // namespace kavrel::ARMeasure
