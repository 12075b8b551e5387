/*
 * Matches the planes to each frame's list, then lets them raise their own signals before
 * `PlanesChanged` is raised.
 */
#include "tracking/ARPlaneManager.h"

namespace kavrel {

void ARPlaneManager::OnFrame(const TrackingFrame& frame) {
    const ARPlanesChangedEventArgs changes = Synchronize(frame.Planes);
    if (IsEmpty(changes)) return;

    if (PlaneTemplate) {
        for (ARPlane* plane : changes.Added) PlaneTemplate(plane->Object());
    }
    // The templates have run by now, so what they connected hears the first outline.
    for (ARPlane* plane : Trackables()) plane->Announce(Find(plane->_state.SubsumedBy));
    PlanesChanged.Raise(changes);
}

}  // namespace kavrel
