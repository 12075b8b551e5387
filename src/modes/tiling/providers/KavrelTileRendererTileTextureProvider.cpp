/*
 * Resolves a tile and grout in two requests, first to a hash and then to a descriptor, and fetches
 * the textures that the descriptor names in later calls. Replies go through the cache, keyed by
 * full address, so a staging address and a live one have separate entries. Requests to the service
 * are built by RequestFor, which adds the credentials and the extended timeout. Parsing turns
 * names into addresses and metres into millimetres, so callers see neither of the service's own
 * forms.
 */
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"

#include <exception>
#include <limits>
#include <utility>

#include "catalogue/items/JsonMembers.h"
#include "core/logging/KvLog.h"
#include "core/net/FetchCached.h"
#include "core/net/Urls.h"
#include "core/net/WebRequests.h"
#include "core/util/StringExtensions.h"
#include "platform/Clipboard.h"
#include "platform/Errors.h"
#include "platform/Images.h"
#include "platform/ParseJson.h"

namespace kavrel::ARTile {
namespace {

/// The service gives metres.
float ReadMillimetres(const Json& descriptor, const char* name) {
    // The starting 0 falls below the lower bound, so a size that the read leaves unset is refused.
    double metres = 0;
    JsonMembers::Read(descriptor, name, metres);
    const double millimetres = metres * 1000;
    // The range is tested on the double, before narrowing, because a value beyond float's range
    // has no defined conversion. A size of 0.6 becomes 600 and passes, while zero and negative
    // sizes are refused.
    if (millimetres < std::numeric_limits<float>::epsilon() || millimetres > std::numeric_limits<float>::max()) {
        throw FormatError(QString("The texture descriptor has no usable %1.").arg(name));
    }
    return static_cast<float>(millimetres);
}

TilingTextureDescriptor ParseDescriptor(const QByteArray& reply, const QString& textureApi) {
    const Json json = ParseJson(reply);
    const auto urlOf = [&](const char* map) {
        QString name;
        JsonMembers::Read(json, map, name);
        // A map without a name gets an empty address instead of one with a blank last part. The
        // downloader takes that as a map that does not exist.
        return name.isEmpty() ? QString() : Urls::Format(textureApi, {name});
    };

    TilingTextureDescriptor descriptor{
        .TiledSurfacePhysicalSize = {ReadMillimetres(json, "size_x"), ReadMillimetres(json, "size_y")},
        .TilingDiffuseTextureUrl = urlOf("diffuse"),
        .TilingNormalTextureUrl = urlOf("normal_map"),
        .TilingReflectionTextureUrl = urlOf("reflection_map"),
        .TilingDisplacementTextureUrl = urlOf("displacement_map"),
    };
    // The address is always set by now, so a missing diffuse name shows up as an empty one.
    // Throwing here makes the reply count as unreadable.
    if (descriptor.TilingDiffuseTextureUrl == QString()) {
        throw InvalidOperationError("Unable to find diffuse texture in JSON url");
    }
    JsonMembers::Read(json, "templateName", descriptor.MaterialPreset);
    return descriptor;
}

}  // namespace

Task<TilingTextureDescriptor> KavrelTileRendererTileTextureProvider::GetTiledSurfaceInfo(
    std::shared_ptr<const TileInfo> tileInfo, QString groutId, float /*groutSize*/) {
    const QString url = Urls::Format(_general.IsDebug ? _settings.HashAPI_Staging : _settings.HashAPI,
                                     {Urls::PathSegment(tileInfo->Metadata().Id), Urls::PathSegment(groutId)});
    const auto text = [](const QByteArray& hash) { return QString::fromUtf8(hash); };
    if (auto cached = co_await ReadCached(_cache, "SurfaceInfo", url, ReplyKind::Small, text)) {
        try {
            co_return co_await GetDescriptor(*cached);
        } catch (const OperationCancelled&) {
            // A cancellation says nothing about the hash, so the cached entry stays. Handlers are
            // tried in order, so this one must stand before the general one.
            throw;
        } catch (const std::exception&) {
            // A cached hash is trusted, but one that leads nowhere is asked for again the next time.
            _cache.Remove("SurfaceInfo", url);
            throw;
        }
    }

    // Any text looks like a hash, so one is kept only once it has led to a descriptor.
    const QByteArray hash = co_await Download(url, "Getting texture hash: ");
    TilingTextureDescriptor descriptor = co_await GetDescriptor(text(hash));
    // The bytes are stored as they were received, and `text` decodes them when they are read back.
    co_await _cache.StoreAsync("SurfaceInfo", url, hash);
    co_return descriptor;
}

Task<std::shared_ptr<Texture>> KavrelTileRendererTileTextureProvider::GetTexture(QString url,
                                                                                 Texture::ColorSpace space) {
    HttpRequest request = RequestFor(url);
    request.Kind = ReplyKind::Texture;
    // Decoding is the step that shows whether the reply is an image at all. The colour space is
    // not passed to the cache; it is applied to the decoded image afterwards.
    QImage image = co_await FetchCached(_http, _cache, "TileTextures", request, Images::DecodeAsync);
    co_return std::make_shared<Texture>(std::move(image), space);
}

HttpRequest KavrelTileRendererTileTextureProvider::AppendAuthenticationHeader(HttpRequest request) const {
    // The header is appended, not replaced, so the request should not already have one of this
    // name. Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    request.Headers.emplace_back("Authorization",
                                 "Basic " + StringExtensions::ToBase64(_settings.Credentials).toLatin1());
    return request;
}

HttpRequest KavrelTileRendererTileTextureProvider::RequestFor(const QString& url) const {
    return AppendAuthenticationHeader({.Url = url, .Timeout = Seconds(_general.ExtendedWebRequestTimeout)});
}

Task<QByteArray> KavrelTileRendererTileTextureProvider::Download(QString url, QString what) const {
    HttpResponse response = co_await _http.Send(RequestFor(url));
    if (response.Succeeded()) co_return std::move(response.Body);

    // Both the hash and the descriptor requests come through here, and `what` tells them apart in
    // the trace. The address holds no credentials, since those travel in the header.
    KvLog::LogTrace("KavrelTileRendererTileTextureProvider", "GetTiledSurfaceInfo", what + url);
    if (_general.IsDebug) Clipboard::SetText(url + "\n" + response.ErrorText);
    throw CreateException(response);
}

Task<TilingTextureDescriptor> KavrelTileRendererTileTextureProvider::GetDescriptor(QString hash) const {
    const QString url = Urls::Format(
        _general.IsDebug ? _settings.TextureDescriptorAPI_Staging : _settings.TextureDescriptorAPI, {hash});
    // The lambda refers to the local `url`, which lives in this coroutine's frame until the
    // awaited fetch has finished.
    const auto download = [&] { return Download(url, "Getting texture descriptor from: "); };
    const auto read = [this](const QByteArray& reply) { return ReadDescriptor(reply); };
    co_return co_await FetchCached(_cache, "TextureInfo", url, ReplyKind::Small, download, read);
}

TilingTextureDescriptor KavrelTileRendererTileTextureProvider::ReadDescriptor(const QByteArray& reply) const {
    try {
        return ParseDescriptor(reply, _general.IsDebug ? _settings.TextureAPI_Staging : _settings.TextureAPI);
    } catch (const std::exception& error) {
        if (_general.IsDebug) {
            Clipboard::SetText("Input data: " + QString::fromUtf8(reply) + "\nException: " + error.what());
        }
        // Rethrowing keeps the original exception type and lets the fetch see that the reply was
        // not usable.
        throw;
    }
}

}  // namespace kavrel::ARTile
