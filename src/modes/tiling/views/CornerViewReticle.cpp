/*
 * Puts the corner's marker where the raycaster's current hit lies, or hides it while the reticle
 * is off or there is no hit.
 */
#include "modes/tiling/views/CornerViewReticle.h"

#include "modes/tiling/TilingResources.h"

namespace kavrel::ARTile {

CornerViewReticle::CornerViewReticle(Scene& scene, const ARRaycaster& raycaster, const Camera& camera)
    : _raycaster(raycaster),
      _camera(camera),
      _marker(scene.GetResources().Instantiate(TilingResources::CornerPlacementMarker)) {
    _marker.SetActive(false);
}

std::optional<Pose> CornerViewReticle::PlacementPose() const {
    const auto& raycast = _raycaster.CurrentRaycast();
    if (!raycast || !raycast->ARRaycast.HasValue()) return std::nullopt;
    // Only the yaw comes from the camera, so a phone tilted down at the floor still gives an
    // upright corner.
    return Pose{raycast->ARRaycast.Value.HitPose.Position, YawRotation(Yaw(_camera.Object().Rotation()))};
}

void CornerViewReticle::UpdateReticle() {
    const std::optional<Pose> pose = Enabled ? PlacementPose() : std::nullopt;
    _marker.SetActive(pose.has_value());
    if (pose) _marker.SetWorldPose(*pose);
}

}  // namespace kavrel::ARTile
