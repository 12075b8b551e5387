#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/SceneMath.h"

namespace kavrel::ConvexHull {

/// The indices of the hull's corners, counter-clockwise with x to the right and y upwards. None when the points
/// enclose no area. A point within `tolerance` of an edge is no corner.
std::optional<std::vector<std::size_t>> Corners(std::span<const glm::dvec2> points, double tolerance);

/// The hull's faces, each an outward normal and an offset. Throws `FormatError` when the points enclose no volume.
std::vector<Vec4> FacePlanes(std::span<const Vec3> points);

}  // namespace kavrel::ConvexHull
