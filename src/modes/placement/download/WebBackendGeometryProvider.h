#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include "catalogue/providers/ARPlaceDirectoryBrowserProvider.h"
#include "core/cache/ICache.h"
#include "core/settings/GeneralSettings.h"
#include "modes/placement/download/IGeometryProvider.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARPlace {

/// Reads from the file cache, else from the catalogue service. A failed request is a `NetworkException`, an unreadable
/// reply a `FormatError`; neither is cached. Textures are cached unscrambled.
class WebBackendGeometryProvider final : public IGeometryProvider {
public:
    WebBackendGeometryProvider(const GeneralSettings& generalSettings,
                               const ARPlaceDirectoryBrowserProvider::Settings& settings, ICache& cache,
                               IHttpClient& http);

    Task<webprotocol::SaniItem> GetItem(QByteArray manufacturerId, QByteArray itemId) override;
    Task<ProtocolMaterial> GetMaterial(QByteArray manufacturerId, QByteArray materialId) override;
    Task<std::shared_ptr<Texture>> GetTexture(QByteArray url, bool requireDecryption) override;
    Task<webprotocol::GeometryGroup> GetGeometryGroup(QByteArray manufacturerId, QByteArray partGroupId) override;

private:
    struct Endpoint {
        /// The first segment of the path, and the word for it in the log.
        const char* Kind;
        const char* CacheRoot;
        const char* Operation;
        ReplyKind Reply;
    };

    QString UrlOf(const Endpoint& endpoint, const QByteArrayList& arguments) const;
    Task<QByteArray> Download(Endpoint endpoint, QString url);
    /// Gives the plain bytes.
    Task<QByteArray> DownloadScrambled(Endpoint endpoint, QString url);
    template <class Record>
    Task<Record> GetRecord(const Endpoint& endpoint, const QByteArrayList& arguments);

    const GeneralSettings& _generalSettings;
    const ARPlaceDirectoryBrowserProvider::Settings& _settings;
    ICache& _cache;
    IHttpClient& _http;
};

}  // namespace kavrel::ARPlace
