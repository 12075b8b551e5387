#pragma once

#include "tracking/ARPlaneManager.h"

namespace kavrel {

/// Follows the floor: the lowest plane that faces up. One for each scene.
///
/// The first floor must lie below the height at which the session began. It gives way only to a lower plane that is
/// at least as large, or when it is removed or merged.
class ARWorldLowestHighestPlaneDetection {
public:
    explicit ARWorldLowestHighestPlaneDetection(ARPlaneManager& planeManager);

    /// Invalid while there is no floor.
    TrackableId LowestPlane() const { return _lowestPlane; }
    /// The floor's world height: 0 before the first floor, and infinite when the floor has been lost.
    float LowestPlaneY() const { return _lowestPlaneY; }

    /// Another plane, or none, is the floor now, or the floor has sunk by more than a centimetre.
    Signal<> LowestPlaneChanged;

private:
    void OnPlanesChanged(const ARPlanesChangedEventArgs& changes);
    void Consider(const ARPlane& plane);

    ARPlaneManager& _planeManager;
    float _lowestPlaneY = 0;
    TrackableId _lowestPlane;
    Connection _planesChanged;
};

}  // namespace kavrel
