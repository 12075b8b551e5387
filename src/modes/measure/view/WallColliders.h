#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// What of a wall a ray can hit.
enum class WallShape {
    None,
    Strip,    ///< a band on the floor along its line, for a finger to select
    Upright,  ///< its whole plane and some way beyond, to aim at
};

/// In world space; null for `WallShape::None`.
std::shared_ptr<Mesh> WallColliderMesh(const MeasurementSegment& wall, WallShape shape);

}  // namespace kavrel::ARMeasure
