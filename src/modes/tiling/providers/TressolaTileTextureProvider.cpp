/*
 * Describes a tiled surface from the tile's own data, without any request, and downloads and
 * decodes a picture when asked for its URL. The descriptor names a diffuse texture only.
 */
#include "modes/tiling/providers/TressolaTileTextureProvider.h"

#include <utility>

#include "core/net/WebRequests.h"
#include "platform/Images.h"

namespace kavrel::ARTile {

Task<TilingTextureDescriptor> TressolaTileTextureProvider::GetTiledSurfaceInfo(std::shared_ptr<const TileInfo> tileInfo,
                                                                               QString /*groutId*/,
                                                                               float /*groutSize*/) {
    // Vec2 drops the third component: a tile of 30 x 60 x 0.9 covers 30 by 60.
    co_return TilingTextureDescriptor{.TiledSurfacePhysicalSize = Vec2(tileInfo->Metadata().TileSize),
                                      .MaterialPreset = "",
                                      .TilingDiffuseTextureUrl = tileInfo->PreviewUrl()};
}

Task<std::shared_ptr<Texture>> TressolaTileTextureProvider::GetTexture(QString url, Texture::ColorSpace space) {
    // The bytes are moved on to the decoder, and the colour space matters only once the decoded
    // image becomes a texture.
    QByteArray reply = co_await Fetch(
        _http, {.Url = std::move(url), .Kind = ReplyKind::Texture, .Timeout = Seconds(_general.WebRequestTimeout)});
    co_return std::make_shared<Texture>(co_await Images::DecodeAsync(std::move(reply)), space);
}

}  // namespace kavrel::ARTile
