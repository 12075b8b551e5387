#pragma once

#include "modes/measure/MeasureSettings.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// Where the next corner goes when the user aims at `floorPoint`. Of what is within reach it takes, in this order:
/// a point that is square to both the last wall and the first, the first corner, a right-angle turn, and straight on.
/// Without angle snapping only the first corner attracts.
Vec3 Snap(const ARRoom& room, Vec3 floorPoint, const ARMeasureReticleSettings& settings);

/// The turn from the wall `previous` to `last` towards `next`, in whole degrees. Straight on and straight back are 0.
float TurningAngle(Vec2 previous, Vec2 last, Vec2 next);

}  // namespace kavrel::ARMeasure
