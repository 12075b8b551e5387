/*
 * Keeps one candidate floor and tests it against the planes in every change that the manager
 * reports. A floor that is gone or merged is forgotten first, so that the same change can already
 * supply its successor, and listeners hear once, after the new state is complete.
 */
#include "core/ar/ARWorldLowestHighestPlaneDetection.h"

#include <cmath>
#include <limits>

namespace kavrel {
namespace {

constexpr float HeightTolerance = 0.01F;

// Follows the chain of merges to the plane that has not been merged into another, so that a
// swallowed plane never becomes the floor.
const ARPlane& Outermost(const ARPlane& plane) {
    const ARPlane* outermost = &plane;
    while (const ARPlane* next = outermost->SubsumedBy()) outermost = next;
    return *outermost;
}

}  // namespace

ARWorldLowestHighestPlaneDetection::ARWorldLowestHighestPlaneDetection(ARPlaneManager& planeManager)
    : _planeManager(planeManager),
      _planesChanged(planeManager.PlanesChanged.Connect([this](const auto& changes) { OnPlanesChanged(changes); })) {}

void ARWorldLowestHighestPlaneDetection::OnPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    const TrackableId previousPlane = _lowestPlane;
    const float previousY = _lowestPlaneY;

    const ARPlane* current = _planeManager.GetPlane(_lowestPlane);
    if (_lowestPlane.IsValid() && (!current || current->SubsumedBy())) {
        // At infinity any upward plane is low enough to be the next floor, even one above the
        // starting height.
        _lowestPlaneY = std::numeric_limits<float>::infinity();
        _lowestPlane = {};
    }
    for (const ARPlane* plane : changes.Added) Consider(Outermost(*plane));
    for (const ARPlane* plane : changes.Updated) Consider(Outermost(*plane));

    // The drop is measured within one change: two of 6 mm each move the height but raise nothing.
    const bool moved = _lowestPlane.IsValid() && std::abs(_lowestPlaneY - previousY) > HeightTolerance;
    if (_lowestPlane != previousPlane || moved) LowestPlaneChanged.Raise();
}

void ARWorldLowestHighestPlaneDetection::Consider(const ARPlane& plane) {
    if (plane.Alignment() != PlaneAlignment::HorizontalUp || plane.Center().y >= _lowestPlaneY) return;
    const ARPlane* current = _planeManager.GetPlane(_lowestPlane);
    // With a floor of 4 square metres, a lower plane of 3 is refused and one of 4 is taken. The
    // floor itself passes when it sinks, as its area equals its own.
    if (current && plane.Area() < current->Area()) return;
    _lowestPlaneY = plane.Center().y;
    _lowestPlane = plane.Id();
}

}  // namespace kavrel
