#pragma once

#include <optional>
#include <vector>

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "tracking/ARRaycastManager.h"

namespace kavrel::ARMeasure {

enum class RaycastResultType { Point, Floor, Wall, Edge };

struct ARMeasureRaycastResult {
    RaycastResultType Type = RaycastResultType::Floor;
    Vec3 WorldRaycastHitPoint{};
    /// The hit, at the floor's height.
    Vec3 FloorPoint{};
    Quat HitNormal = NoRotation;
    bool HasNormal = false;
};

/// Finds the floor under the reticle, whatever stands in front of it, and the walls and openings under the finger.
class ARMeasureRaycaster {
public:
    ARMeasureRaycaster(ARRaycastManager& raycastManager, const ARWorldLowestHighestPlaneDetection& floor,
                       const Camera& camera)
        : _raycastManager(&raycastManager), _floor(floor), _camera(camera) {}

    /// Both points are screen pixels.
    void DoRaycast(Vec2 reticleScreenPoint, Vec2 touchScreenPoint);

    /// None while the reticle is not on the floor.
    const std::optional<ARMeasureRaycastResult>& CurrentARMeasureRaycast() const { return _current; }
    /// Nearest first.
    const std::vector<RaycastHit>& NativeRaycastHits() const { return _nativeHits; }

private:
    WeakRef<ARRaycastManager> _raycastManager;
    const ARWorldLowestHighestPlaneDetection& _floor;
    const Camera& _camera;
    std::vector<ARRaycastHit> _planeHits;
    std::optional<ARMeasureRaycastResult> _current;
    std::vector<RaycastHit> _nativeHits;
};

}  // namespace kavrel::ARMeasure
