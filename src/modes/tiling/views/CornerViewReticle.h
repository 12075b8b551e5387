#pragma once

#include <optional>

#include "core/ar/ARRaycaster.h"
#include "engine/Scene.h"
#include "engine/graphics/Camera.h"

namespace kavrel::ARTile {

/// Shows where, and facing which way, a tap would place the corner.
class CornerViewReticle {
public:
    CornerViewReticle(Scene& scene, const ARRaycaster& raycaster, const Camera& camera);

    /// At the latest hit on a plane, upright and turned to the camera's heading. None without a hit.
    std::optional<Pose> PlacementPose() const;
    void UpdateReticle();

    bool Enabled = false;

private:
    const ARRaycaster& _raycaster;
    const Camera& _camera;
    SceneObject& _marker;
};

}  // namespace kavrel::ARTile
