/*
 * Finds the hull in double precision and writes its corners back in reverse order.
 */
#include "modes/tiling/surface/HullUtil.h"

#include <algorithm>
#include <utility>

#include "engine/physics/ConvexHull.h"

namespace kavrel::ARTile::HullUtil {

void RebuildHull(std::vector<Vec2>& points) {
    const std::vector<glm::dvec2> vertices(points.begin(), points.end());
    const auto corners = ConvexHull::Corners(vertices, 1e-10);
    if (!corners) return;

    // The corners are indices into the old points, so those must stay intact until the last one is
    // copied.
    std::vector<Vec2> hull(corners->size());
    std::transform(corners->rbegin(), corners->rend(), hull.begin(),
                   [&](std::size_t corner) { return points[corner]; });
    points = std::move(hull);
}

}  // namespace kavrel::ARTile::HullUtil
