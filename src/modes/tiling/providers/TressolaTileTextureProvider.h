#pragma once

#include <memory>

#include <QString>

#include "core/settings/GeneralSettings.h"
#include "modes/tiling/providers/ITileTextureProvider.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARTile {

/// An alternative to the tile renderer that needs no credential: it repeats the tile's preview picture, without grout.
class TressolaTileTextureProvider final : public ITileTextureProvider {
public:
    TressolaTileTextureProvider(const GeneralSettings& general, IHttpClient& http) : _general(general), _http(http) {}

    Task<TilingTextureDescriptor> GetTiledSurfaceInfo(std::shared_ptr<const TileInfo> tileInfo, QString groutId,
                                                      float groutSize) override;
    Task<std::shared_ptr<Texture>> GetTexture(QString url, Texture::ColorSpace space) override;

private:
    const GeneralSettings& _general;
    IHttpClient& _http;
};

}  // namespace kavrel::ARTile
