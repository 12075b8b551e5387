/*
 * Moves the carried object to the floor point that the ray caster has already found, so the cast
 * must come first.
 */
#include "modes/placement/view/ARPlaceReticle.h"

namespace kavrel::ARPlace {

void ARPlaceReticle::UpdateReticle(bool updateRotation) const {
    if (!_activeObject) return;
    // A camera yaw of 30 gives the object 210, the opposite heading.
    if (updateRotation) _activeObject->SetRotation(YawRotation(Yaw(_camera.Object().Rotation()) + 180));

    const auto& raycast = _raycaster.CurrentRaycast();
    if (raycast.HasARRaycast()) _activeObject->SetPosition(raycast.FloorPoint);
}

}  // namespace kavrel::ARPlace
