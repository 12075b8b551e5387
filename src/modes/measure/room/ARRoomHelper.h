#pragma once

#include "modes/measure/MeasureSettings.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// The rules for a room's outline. Only adding a corner needs an instance, for its settings.
class ARRoomHelper {
public:
    explicit ARRoomHelper(const ARMeasureReticleSettings& settings) : _settings(settings) {}

    /// Adds a corner with its wall, or closes the room when the point is near the first of at least three corners.
    /// A closed room stays as it is.
    void CreateRoomEdge(ARRoom& room, Vec3 floorPoint) const;

    static bool IsRoomClosed(const ARRoom& room);
    /// Adds the wall back to the first corner, if the room is open and has three corners or more.
    static void CloseRoom(ARRoom& room);
    /// Takes back the closing wall, else the last corner with its wall. A wall takes its openings with it.
    static void RemoveLastRoomEdge(ARRoom& room);
    static void ClearRoom(ARRoom& room) { room = {}; }

private:
    static void RemoveBoundAperture(ARRoom& room, const SegmentPtr& wall);

    const ARMeasureReticleSettings& _settings;
};

}  // namespace kavrel::ARMeasure
