/*
 * Fetches records and textures by way of the file cache. Each public method describes its request
 * as an `Endpoint`, `UrlOf` turns that and the ids into an address, and `FetchCached` gets this
 * address together with a download step and a decoding step. Records share `GetRecord`; textures
 * have their own path because they may need unscrambling before they are cached.
 */
#include "modes/placement/download/WebBackendGeometryProvider.h"

#include <utility>

#include "core/logging/KvLog.h"
#include "core/net/FetchCached.h"
#include "core/net/NetworkException.h"
#include "platform/Images.h"
#include "protocol/ParseMessage.h"
#include "protocol/helpers/ImageEncryption.h"
#include "protocol/helpers/StringExtensions.h"

namespace kavrel::ARPlace {

// All four arguments are kept as references and must outlive the provider.
WebBackendGeometryProvider::WebBackendGeometryProvider(const GeneralSettings& generalSettings,
                                                       const ARPlaceDirectoryBrowserProvider::Settings& settings,
                                                       ICache& cache, IHttpClient& http)
    : _generalSettings(generalSettings), _settings(settings), _cache(cache), _http(http) {}

template <class Record>
Task<Record> WebBackendGeometryProvider::GetRecord(const Endpoint& endpoint, const QByteArrayList& arguments) {
    // This is no coroutine: it returns the task while that may still be running. The lambdas
    // therefore capture copies, as `endpoint` and `url` are gone by then.
    const QString url = UrlOf(endpoint, arguments);
    return FetchCached(
        _cache, endpoint.CacheRoot, url, endpoint.Reply, [this, endpoint, url] { return Download(endpoint, url); },
        [url](const QByteArray& body) {
            // It would parse, as a record with nothing in it, and the cache would keep that for good.
            if (body.isEmpty()) throw FormatError("The record at " + url + " is empty.");
            // The worker gets its own `QByteArray`, which shares the data, so the bytes stay valid
            // for as long as it parses.
            return RunOnWorker([body] { return ParseMessage<Record>(body); });
        });
}

Task<webprotocol::SaniItem> WebBackendGeometryProvider::GetItem(QByteArray manufacturerId, QByteArray itemId) {
    return GetRecord<webprotocol::SaniItem>({"item", "SaniItem", "GetItem", ReplyKind::Small},
                                            {manufacturerId, itemId});
}

Task<ProtocolMaterial> WebBackendGeometryProvider::GetMaterial(QByteArray manufacturerId, QByteArray materialId) {
    return GetRecord<ProtocolMaterial>({"material", "SaniMaterial", "GetMaterial", ReplyKind::Small},
                                       {manufacturerId, materialId});
}

Task<webprotocol::GeometryGroup> WebBackendGeometryProvider::GetGeometryGroup(QByteArray manufacturerId,
                                                                              QByteArray partGroupId) {
    return GetRecord<webprotocol::GeometryGroup>({"geometry", "SaniGeometry", "GetGeometryGroup", ReplyKind::Scene},
                                                 {manufacturerId, partGroupId});
}

Task<std::shared_ptr<Texture>> WebBackendGeometryProvider::GetTexture(QByteArray url, bool requireDecryption) {
    const Endpoint endpoint{"texture", "SaniTexture", "GetTexture", ReplyKind::Texture};
    const QString requestUrl = UrlOf(endpoint, {url});
    // Unscrambling belongs to the download step, so what reaches the cache is already plain.
    // `requireDecryption` therefore matters only when the texture is really downloaded.
    const auto download = [this, endpoint, requestUrl, requireDecryption] {
        return requireDecryption ? DownloadScrambled(endpoint, requestUrl) : Download(endpoint, requestUrl);
    };
    QImage image =
        co_await FetchCached(_cache, endpoint.CacheRoot, requestUrl, endpoint.Reply, download, Images::DecodeAsync);
    co_return std::make_shared<Texture>(std::move(image));
}

QString WebBackendGeometryProvider::UrlOf(const Endpoint& endpoint, const QByteArrayList& arguments) const {
    // Nothing is put between the two settings, so `BackendUrl` has to bring its own closing slash.
    // For an item, the ids "abc" and "abd" end up as item/roomobjects/YWJj/YWJk, in the order
    // given.
    QString url = _settings.BackendUrl + endpoint.Kind + "/roomobjects";
    // The service expects the Base64 unescaped, its slashes too.
    for (const QByteArray& argument : arguments) url += '/' + Alpha::StringExtensions::ToBase64String(argument);
    return url;
}

Task<QByteArray> WebBackendGeometryProvider::Download(Endpoint endpoint, QString url) {
    const QString kind = endpoint.Kind;
    KvLog::LogTrace("WebBackendGeometryProvider", endpoint.Operation, "Loading " + kind + " data from " + url);
    // The address is copied into the request and not moved, because the error message below still
    // needs it.
    HttpResponse response = co_await _http.Send(
        {.Url = url, .Kind = endpoint.Reply, .Timeout = Seconds(_generalSettings.WebRequestTimeout)});
    if (!response.Succeeded()) {
        using enum NetworkException::FailureReason;
        // Only a reply that could not be processed is blamed on the server; every other failed
        // outcome is reported as unknown.
        throw NetworkException(response.Result == HttpResponse::Outcome::DataProcessingError ? ServerError : Unknown,
                               "Error loading " + kind + " from " + url);
    }
    // The move is spelled out because a member of a local, unlike the local itself, would be
    // copied.
    co_return std::move(response.Body);
}

Task<QByteArray> WebBackendGeometryProvider::DownloadScrambled(Endpoint endpoint, QString url) {
    QByteArray bytes = co_await Download(endpoint, std::move(url));
    // Works in place on the downloaded bytes.
    ImageEncryption::Decrypt(bytes, _settings.TextureKey);
    co_return bytes;
}

}  // namespace kavrel::ARPlace
