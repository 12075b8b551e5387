#pragma once

#include <vector>

#include "engine/SceneMath.h"
#include "modes/tiling/model/DefaultTilingSettings.h"
#include "modes/tiling/model/SurfaceTilingData.h"

namespace kavrel::ARTile {

/// Anything that can be tiled. It starts with the default grout and no tile.
struct TiledSurfaceBase {
    explicit TiledSurfaceBase(const DefaultTilingSettings& defaults)
        : TilingData{.GroutSize = defaults.DefaultGroutSize, .GroutId = defaults.DefaultGroutId} {}

    SurfaceTilingData TilingData;
    /// In degrees.
    float TileRotation = 0;
};

/// An area that the user has tapped out on the floor. Its points are the world's (x, z).
struct EditableTiledSurface : TiledSurfaceBase {
    using TiledSurfaceBase::TiledSurfaceBase;

    /// The convex hull of the tapped points.
    std::vector<Vec2> Edges;
    /// Of the plane that it lies on.
    kavrel::Pose Pose;
    /// The first tapped point, where the pattern begins.
    Vec2 StartingPoint{};
};

/// The floor or a wall of the room corner.
struct PredefinedTiledSurface : TiledSurfaceBase {
    using TiledSurfaceBase::TiledSurfaceBase;
};

}  // namespace kavrel::ARTile
