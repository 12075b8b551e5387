/*
 * Pulls an aimed point towards useful places on the floor plan, and measures the turn between two
 * walls. The first candidate within the merge distance wins, not the nearest.
 */
#include "modes/measure/room/Snapping.h"

#include <algorithm>
#include <cmath>

#include "protocol/math/LineMath.h"

namespace kavrel::ARMeasure {
namespace {

constexpr double IntersectionTolerance = 0.001;

// The line through the same point, turned a quarter: direction (1, 0) becomes (0, -1).
Line Across(const Line& line) {
    return {line.Point, {line.Dir.y, -line.Dir.x}};
}

}  // namespace

Vec3 Snap(const ARRoom& room, Vec3 floorPoint, const ARMeasureReticleSettings& settings) {
    const auto& corners = room.RoomEdges;
    if (corners.size() < 2) return floorPoint;

    const Vec2 aim = OnPlan(floorPoint);
    const auto inReach = [&](Vec2 point) { return glm::distance(point, aim) <= settings.PointMergeDistance; };
    const Vec2 first = corners.front()->PointPosition2D();
    const Vec2 last = corners.back()->PointPosition2D();
    const Line lastWall{last, Normalized(last - corners[corners.size() - 2]->PointPosition2D())};
    const Line firstWall{first, first - corners[1]->PointPosition2D()};

    if (corners.size() > 2 && settings.AngleSnappingEnabled) {
        // With corners (0, 0), (4, 0) and (4, 3), the crossing of the two perpendiculars is (0,
        // 3), which completes a rectangle. Parallel pairs give no crossing.
        for (const Line& fromLast : {lastWall, Across(lastWall)}) {
            for (const Line& fromFirst : {firstWall, Across(firstWall)}) {
                const auto crossing = LineMath::FindIntersection(fromLast, fromFirst, IntersectionTolerance);
                if (crossing && inReach(*crossing)) return AtHeight(*crossing, floorPoint.y);
            }
        }
    }
    if (corners.size() > 2 && inReach(first)) return corners.front()->PointPosition;
    if (settings.AngleSnappingEnabled) {
        // Both lines meet in the last corner, so close to it the right angle wins.
        for (const Line& fromLast : {Across(lastWall), lastWall}) {
            const Vec2 nearest = LineMath::NearestPointOnLine(fromLast, aim);
            if (inReach(nearest)) return AtHeight(nearest, floorPoint.y);
        }
    }
    return floorPoint;
}

float TurningAngle(Vec2 previous, Vec2 last, Vec2 next) {
    // Both vectors point backwards, so straight on gives cosine 1 and 0 degrees. The clamp keeps
    // rounding errors inside the range of `acos`.
    const float cosine = glm::dot(Normalized(previous - last), Normalized(last - next));
    const float angle = std::nearbyint(glm::degrees(std::acos(std::clamp(cosine, -1.0F, 1.0F))));
    return angle == 180 ? 0 : angle;
}

}  // namespace kavrel::ARMeasure
