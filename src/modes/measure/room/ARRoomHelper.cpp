/*
 * Keeps a room's corners and walls in step: an open room of four corners has three walls, a closed
 * one four. Being closed is not stored but read from the last wall, so adding and undoing need no
 * flag.
 */
#include "modes/measure/room/ARRoomHelper.h"

#include <utility>

namespace kavrel::ARMeasure {

void ARRoomHelper::CreateRoomEdge(ARRoom& room, Vec3 floorPoint) const {
    if (IsRoomClosed(room)) return;
    auto& corners = room.RoomEdges;
    if (corners.size() > 2 &&
        glm::distance(corners.front()->PointPosition2D(), OnPlan(floorPoint)) <= _settings.PointMergeDistance) {
        CloseRoom(room);
        return;
    }
    auto corner = std::make_shared<MeasurementPoint>(floorPoint);
    // Built before the corner is added, while `back()` is still the previous one.
    if (!corners.empty()) room.Walls.push_back(std::make_shared<MeasurementSegment>(corners.back(), corner));
    corners.push_back(std::move(corner));
}

bool ARRoomHelper::IsRoomClosed(const ARRoom& room) {
    // Pointers are compared, so a corner placed exactly on the first does not close the room.
    return room.RoomEdges.size() > 2 && !room.Walls.empty() && room.Walls.back()->Point1 == room.RoomEdges.back() &&
           room.Walls.back()->Point2 == room.RoomEdges.front();
}

void ARRoomHelper::CloseRoom(ARRoom& room) {
    if (room.RoomEdges.size() < 3 || IsRoomClosed(room)) return;
    room.Walls.push_back(std::make_shared<MeasurementSegment>(room.RoomEdges.back(), room.RoomEdges.front()));
}

void ARRoomHelper::RemoveLastRoomEdge(ARRoom& room) {
    if (room.RoomEdges.empty()) return;
    // A closed room loses only its closing wall.
    if (!IsRoomClosed(room)) room.RoomEdges.pop_back();
    if (room.Walls.empty()) return;
    // Must precede the pop, which ends the reference to this wall.
    RemoveBoundAperture(room, room.Walls.back());
    room.Walls.pop_back();
}

void ARRoomHelper::RemoveBoundAperture(ARRoom& room, const SegmentPtr& wall) {
    std::erase_if(room.Apertures, [&](const AperturePtr& aperture) { return aperture->ParentSegment == wall; });
}

}  // namespace kavrel::ARMeasure
