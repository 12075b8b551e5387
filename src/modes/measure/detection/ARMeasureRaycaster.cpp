/*
 * Casts two rays per call: one through the touch point against interactive objects, and one
 * through the reticle against tracked planes, of which only the lowest plane counts as floor.
 */
#include "modes/measure/detection/ARMeasureRaycaster.h"

#include "core/ar/ARRaycaster.h"

namespace kavrel::ARMeasure {

void ARMeasureRaycaster::DoRaycast(Vec2 reticleScreenPoint, Vec2 touchScreenPoint) {
    // Without a manager both earlier results stay as they were.
    if (!_raycastManager) return;
    _nativeHits = Physics::RaycastAll(_camera.GetEngine(), _camera.ScreenPointToRay(touchScreenPoint),
                                      ARRaycaster::MaxPhysicsDistance, Layer::InteractiveObjects);

    // Cleared first, so a reticle off the floor does not keep the previous call's result.
    _current.reset();
    _raycastManager->Raycast(reticleScreenPoint, _planeHits, TrackableType::Planes);
    for (const ARRaycastHit& hit : _planeHits) {
        if (hit.Trackable != _floor.LowestPlane()) continue;
        const Vec3 point = hit.HitPose.Position;
        _current = {.Type = RaycastResultType::Floor,
                    .WorldRaycastHitPoint = point,
                    .FloorPoint = {point.x, _floor.LowestPlaneY(), point.z},
                    .HitNormal = hit.HitPose.Rotation,
                    .HasNormal = true};
    }
}

}  // namespace kavrel::ARMeasure
