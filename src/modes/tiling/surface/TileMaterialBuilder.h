#pragma once

#include <memory>

#include "engine/Resources.h"
#include "engine/graphics/Material.h"
#include "modes/tiling/model/TiledSurface.h"
#include "modes/tiling/surface/TileMaterialDatabase.h"

namespace kavrel::ARTile {

/// Turns a surface's tiling data into a material, for a mesh whose texture coordinates are metres. Where the pattern
/// begins and how it is turned are the mesh's business.
class TileMaterialBuilder {
public:
    explicit TileMaterialBuilder(const Resources& resources);

    /// A new material; for a surface without textures, the shared one of empty surfaces.
    std::shared_ptr<Material> BuildMaterial(const TiledSurfaceBase& surface) const;
    /// Leaves `material` as it is for a surface without textures.
    void AppendToMaterial(Material& material, const TiledSurfaceBase& surface) const;

private:
    std::shared_ptr<Material> _defaultMaterial;
    TileMaterialDatabase _database;
};

}  // namespace kavrel::ARTile
