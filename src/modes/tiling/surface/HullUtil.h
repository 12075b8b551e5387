#pragma once

#include <vector>

#include "engine/SceneMath.h"

namespace kavrel::ARTile::HullUtil {

/// Replaces `points` by their convex hull, clockwise seen from above. Points that enclose no area stay as they are.
void RebuildHull(std::vector<Vec2>& points);

}  // namespace kavrel::ARTile::HullUtil
