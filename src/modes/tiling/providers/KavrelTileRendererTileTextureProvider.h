#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "core/cache/ICache.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/SettingsRecord.h"
#include "modes/tiling/providers/ITileTextureProvider.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARTile {

/// The client of the tile-renderer service: a tile and grout pair leads to a hash, the hash to a descriptor, and that
/// to the textures. Each reply is cached for good, under its address, once it has proved usable.
///
/// While debugging it talks to the staging service, and puts the details of a failure on the clipboard.
class KavrelTileRendererTileTextureProvider final : public ITileTextureProvider {
public:
    struct Settings {
        /// {0} is the tile's id, {1} the grout's.
        QString HashAPI = "https://tiles.kavrel.example/api/tileid/{0}/groutid/{1}";
        /// {0} is a texture's name in the descriptor.
        QString TextureAPI = "https://tiles.kavrel.example/api/hash/{0}";
        /// {0} is the hash.
        QString TextureDescriptorAPI = "https://tiles.kavrel.example/api/info/{0}";
        QString HashAPI_Staging = "http://dev.kavrel.example:11111/api/tileid/{0}/groutid/{1}";
        QString TextureAPI_Staging = "http://dev.kavrel.example:11111/api/hash/{0}";
        QString TextureDescriptorAPI_Staging = "http://dev.kavrel.example:11111/api/info/{0}";
        /// "user:password", which the deployment supplies. Never log it.
        QString Credentials;

        KAVREL_SETTINGS_RECORD(
            "com.kavrel.merovan.Services.Providers.Tiling.KavrelTileRendererTileTextureProvider+Settings", HashAPI,
            TextureAPI, TextureDescriptorAPI, HashAPI_Staging, TextureAPI_Staging, TextureDescriptorAPI_Staging,
            Credentials)
    };

    KavrelTileRendererTileTextureProvider(const GeneralSettings& general, const Settings& settings, ICache& cache,
                                          IHttpClient& http)
        : _general(general), _settings(settings), _cache(cache), _http(http) {}

    /// The grout's size plays no part: the service knows only the pair.
    Task<TilingTextureDescriptor> GetTiledSurfaceInfo(std::shared_ptr<const TileInfo> tileInfo, QString groutId,
                                                      float groutSize) override;
    Task<std::shared_ptr<Texture>> GetTexture(QString url, Texture::ColorSpace space) override;

    HttpRequest AppendAuthenticationHeader(HttpRequest request) const;

private:
    HttpRequest RequestFor(const QString& url) const;
    /// A failure is traced as `what` followed by the address.
    Task<QByteArray> Download(QString url, QString what) const;
    Task<TilingTextureDescriptor> GetDescriptor(QString hash) const;
    TilingTextureDescriptor ReadDescriptor(const QByteArray& reply) const;

    const GeneralSettings& _general;
    const Settings& _settings;
    ICache& _cache;
    IHttpClient& _http;
};

}  // namespace kavrel::ARTile
