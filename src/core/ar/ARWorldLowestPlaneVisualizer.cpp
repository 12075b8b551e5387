/*
 * Switches the visualizers of newly added planes off, and those of the floor on when the detection
 * names one. Both handlers can react to the same plane change, and the result is the same
 * whichever runs first: a new floor is either skipped by the first handler or switched on again by
 * the second.
 */
#include "core/ar/ARWorldLowestPlaneVisualizer.h"

#include "tracking/ARPlaneVisualizer.h"

namespace kavrel {

ARWorldLowestPlaneVisualizer::ARWorldLowestPlaneVisualizer(SceneObject& object, ARPlaneManager& planeManager,
                                                           ARWorldLowestHighestPlaneDetection& planeDetection)
    : Component(object),
      _planeManager(planeManager),
      _planeDetection(planeDetection),
      _planesChanged(planeManager.PlanesChanged.Connect([this](const auto& changes) { OnPlanesChanged(changes); })),
      _lowestPlaneChanged(planeDetection.LowestPlaneChanged.Connect([this] { OnLowestPlaneChanged(); })) {}

void ARWorldLowestPlaneVisualizer::OnDestroy() {
    _planesChanged.Disconnect();
    _lowestPlaneChanged.Disconnect();
}

void ARWorldLowestPlaneVisualizer::OnPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    for (const ARPlane* plane : changes.Added) {
        if (plane->Id() != _planeDetection.LowestPlane()) SetVisualized(plane->Id(), false);
    }
}

void ARWorldLowestPlaneVisualizer::OnLowestPlaneChanged() {
    // When the floor is lost, the old id is kept, so that its plane can still be switched off once
    // a new floor is found.
    if (!_planeDetection.LowestPlane().IsValid()) return;
    // Off must come before on: the signal is also raised when the same floor sinks, and the
    // reverse order would leave that floor undrawn.
    SetVisualized(_currentVisualizedTrackable, false);
    _currentVisualizedTrackable = _planeDetection.LowestPlane();
    SetVisualized(_currentVisualizedTrackable, true);
}

void ARWorldLowestPlaneVisualizer::SetVisualized(TrackableId plane, bool visualized) const {
    const ARPlane* known = _planeManager.GetPlane(plane);
    // Covers the time before the first floor, and a former floor that has been removed since.
    if (!known) return;
    // Inactive children are included, or they would appear with their old setting once they are
    // activated.
    for (auto* visualizer : known->Object().GetComponentsInChildren<ARPlaneVisualizer>(Inactive::Include)) {
        visualizer->SetEnabled(visualized);
    }
}

}  // namespace kavrel
