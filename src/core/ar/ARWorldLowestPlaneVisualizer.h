#pragma once

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"

namespace kavrel {

/// Leaves only the floor drawn, by switching the `ARPlaneVisualizer`s of every other plane off.
class ARWorldLowestPlaneVisualizer : public Component {
public:
    ARWorldLowestPlaneVisualizer(SceneObject& object, ARPlaneManager& planeManager,
                                 ARWorldLowestHighestPlaneDetection& planeDetection);

private:
    void OnDestroy() override;
    void OnPlanesChanged(const ARPlanesChangedEventArgs& changes);
    void OnLowestPlaneChanged();
    void SetVisualized(TrackableId plane, bool visualized) const;

    ARPlaneManager& _planeManager;
    ARWorldLowestHighestPlaneDetection& _planeDetection;
    TrackableId _currentVisualizedTrackable;
    Connection _planesChanged;
    Connection _lowestPlaneChanged;
};

}  // namespace kavrel
