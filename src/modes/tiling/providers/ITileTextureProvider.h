#pragma once

#include <memory>

#include <QString>

#include "catalogue/items/TileInfo.h"
#include "engine/graphics/Texture.h"
#include "modes/tiling/model/TilingTextureDescriptor.h"
#include "platform/Task.h"

namespace kavrel::ARTile {

/// Supplies the textures of a tile laid with a grout. It must outlive its tasks.
class ITileTextureProvider {
public:
    virtual ~ITileTextureProvider() = default;

    virtual Task<TilingTextureDescriptor> GetTiledSurfaceInfo(std::shared_ptr<const TileInfo> tileInfo, QString groutId,
                                                              float groutSize) = 0;
    /// `url` is one of a descriptor's.
    virtual Task<std::shared_ptr<Texture>> GetTexture(QString url, Texture::ColorSpace space) = 0;
};

}  // namespace kavrel::ARTile
