#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/SceneMath.h"

// The measured room, in world metres. Corners, walls and openings are told apart by their pointers: two corners at
// one place are two corners.
namespace kavrel::ARMeasure {

/// Seen from above: x and z.
inline Vec2 OnPlan(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 planPoint, float y) {
    return {planPoint.x, y, planPoint.y};
}

struct MeasurementPoint {
    Vec3 PointPosition{};

    Vec2 PointPosition2D() const { return OnPlan(PointPosition); }
};
using PointPtr = std::shared_ptr<const MeasurementPoint>;

/// A wall between two of the room's corners.
struct MeasurementSegment {
    PointPtr Point1;
    PointPtr Point2;

    /// From the first corner to the second.
    Vec3 Span() const { return Point2->PointPosition - Point1->PointPosition; }
};
using SegmentPtr = std::shared_ptr<const MeasurementSegment>;

/// A door or a window, which is filled in step by step.
struct MeasuredAperture {
    enum class ApertureType { Door = 0, Window = 1 };

    /// Aiming at one spot twice leaves a rounding error rather than an exact zero.
    static constexpr float SmallestSize = 1e-4F;

    ApertureType Type = ApertureType::Door;
    SegmentPtr ParentSegment;
    /// The centre of the opening.
    std::optional<MeasurementPoint> Position;
    float Width = 0;
    float Height = 0;
    /// Of the lower edge, above the floor.
    float MountingHeight = 0;

    /// Whether there is an opening to draw and to upload.
    bool HasShape() const { return Position && Width >= SmallestSize && std::abs(Height) >= SmallestSize; }
};
using AperturePtr = std::shared_ptr<MeasuredAperture>;

/// One for each measuring scene. `ARRoomHelper` holds the rules for changing its outline.
struct ARRoom {
    /// The corners, in the order they were placed.
    std::vector<PointPtr> RoomEdges;
    /// From each corner to the next; in a closed room the last leads back to the first.
    std::vector<SegmentPtr> Walls;
    std::vector<AperturePtr> Apertures;
};

}  // namespace kavrel::ARMeasure
