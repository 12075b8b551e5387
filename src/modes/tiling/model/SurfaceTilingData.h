#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QString>

#include "catalogue/items/TileInfo.h"
#include "engine/SceneMath.h"
#include "engine/graphics/Texture.h"

namespace kavrel::ARTile {

/// The loaded textures of a tile and grout pair. All but the diffuse one may be null.
struct TilingTextureInfo {
    /// The area that one copy of the textures covers, in millimetres.
    Vec2 TiledSurfacePhysicalSize{};
    std::optional<QString> MaterialPreset;
    std::shared_ptr<Texture> TilingDiffuseTexture;
    std::shared_ptr<Texture> TilingNormalTexture;
    std::shared_ptr<Texture> TilingReflectionTexture;
    std::shared_ptr<Texture> TilingDisplacementTexture;

    std::array<std::shared_ptr<Texture>, 4> Textures() const {
        return {TilingDiffuseTexture, TilingNormalTexture, TilingReflectionTexture, TilingDisplacementTexture};
    }
};

/// What covers a surface. Copies share the tile and the textures, which go when their last holder lets go of them.
struct SurfaceTilingData {
    float GroutSize = 0;
    QString GroutId;
    /// Null until a tile has been chosen.
    std::shared_ptr<const kavrel::TileInfo> TileInfo;
    /// The grout is part of these textures.
    std::optional<ARTile::TilingTextureInfo> TilingTextureInfo;
};

}  // namespace kavrel::ARTile
