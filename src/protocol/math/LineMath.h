#pragma once

#include <optional>

#include "engine/SceneMath.h"

namespace kavrel {

/// A line in a plane, endless in both directions.
struct Line {
    Vec2 Point{};
    Vec2 Dir{};  ///< of any length
};

namespace LineMath {

/// None when the lines are exactly parallel or one has no direction; `tolerance` has no effect.
std::optional<Vec2> FindIntersection(const Line& lineA, const Line& lineB, double tolerance = 0);
/// A line whose direction is no longer than 1e-5 takes every point to its `Point`.
Vec2 NearestPointOnLine(const Line& line, Vec2 point);

}  // namespace LineMath

namespace VectorExtensions {

inline float DistanceTo(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

}  // namespace VectorExtensions
}  // namespace kavrel
