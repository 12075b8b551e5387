#pragma once

#include <vector>

#include "modes/measure/room/ARRoomHelper.h"

namespace kavrel::ARMeasure {

/// The room that these taps on a floor at height 0 make.
inline ARRoom RoomOf(const std::vector<Vec2>& taps) {
    const ARMeasureReticleSettings settings;
    ARRoom room;
    for (const Vec2 tap : taps) ARRoomHelper(settings).CreateRoomEdge(room, AtHeight(tap, 0));
    return room;
}

}  // namespace kavrel::ARMeasure
