/*
 * Carries each request through a chain of awaited steps: look up the item, merge it into the
 * caller's copy of the tiling data, ask the texture provider for a descriptor, fetch the maps it
 * names and publish the result on the event hub. The providers are not told of a cancellation. The
 * chain looks at the cancellation source between steps instead, so a step under way runs on and
 * its result is dropped. The downloader keeps no state between requests, so several can be in
 * flight at once.
 */
#include "modes/tiling/download/ARTileDownloader.h"

#include <utility>

#include "catalogue/items/GroutInfo.h"
#include "core/events/messages/Messages.h"
#include "core/logging/KvLog.h"
#include "modes/tiling/model/TilingMessages.h"

namespace kavrel::ARTile {
namespace {

void Trace(const QString& method, const QString& message) {
    KvLog::LogTrace("ARTileDownloader", method, message);
}

}  // namespace

ARTileDownloader::ARTileDownloader(IEventHub& eventBus, std::unique_ptr<ITileTextureProvider> textureProvider,
                                   std::unique_ptr<IItemInfoProvider> itemInfoProvider)
    : _eventBus(eventBus),
      _textureProvider(std::move(textureProvider)),
      _itemInfoProvider(std::move(itemInfoProvider)) {}

Task<ItemPtr> ARTileDownloader::DownloadItem(QString qrCodeData, SurfaceTilingData current,
                                             CancellationSource cancellation) {
    // The event carries the cancellation source, which gives a listener the means to stop this
    // request. It goes out before the first wait, so the item lookup can be cancelled too.
    _eventBus.Publish(DataDownloadStartedEvent(this, cancellation));
    ItemPtr item = co_await DownloadItemInfoImpl(std::move(qrCodeData));
    // A cancellation after this point still returns the item, although no tiling data is published
    // for it.
    if (cancellation.IsCancellationRequested()) co_return ItemPtr();

    co_await DownloadSurfaceData(item, std::move(current), std::move(cancellation));
    co_return item;
}

Task<> ARTileDownloader::DownloadItem(ItemPtr item, SurfaceTilingData current, CancellationSource cancellation) {
    _eventBus.Publish(DataDownloadStartedEvent(this, cancellation));
    co_await DownloadSurfaceData(std::move(item), std::move(current), std::move(cancellation));
}

Task<ItemPtr> ARTileDownloader::DownloadItem(QString qrCodeData, QString groutId, SurfaceTilingData current,
                                             CancellationSource cancellation) {
    Trace("DownloadItem", "Downloading item info for: " + qrCodeData);
    const auto tile = std::dynamic_pointer_cast<const TileInfo>(co_await DownloadItemInfoImpl(std::move(qrCodeData)));
    // Anything but a tile, a grout for instance, gives a null cast and ends the request here.
    if (!tile || cancellation.IsCancellationRequested()) co_return ItemPtr();

    // The given grout replaces the current one, while the joint size is kept. A failure in here
    // reaches the caller without an error event, because this overload does not go through
    // DownloadSurfaceData.
    auto data =
        co_await DownloadNewSurfaceTilingData(tile, std::move(groutId), current.GroutSize, std::move(cancellation));
    if (!data) co_return ItemPtr();

    _eventBus.Publish(NewSurfaceTilingDataDownloadedEvent(this, std::move(*data)));
    co_return tile;
}

Task<ItemPtr> ARTileDownloader::DownloadItemInfoImpl(QString qrCodeData) {
    Trace("DownloadItemInfoImpl", "Downloading item info for: " + qrCodeData);
    try {
        co_return co_await _itemInfoProvider->GetItemInfo(std::move(qrCodeData));
    } catch (const std::exception&) {
        // The lookup and the texture download have separate try blocks that do not nest, so one
        // failure is announced once.
        _eventBus.Publish(DownloadErrorEvent(this));
        throw;
    }
}

Task<> ARTileDownloader::DownloadSurfaceData(ItemPtr item, SurfaceTilingData data, CancellationSource cancellation) {
    if (cancellation.IsCancellationRequested()) co_return;

    if (auto tile = std::dynamic_pointer_cast<const TileInfo>(item)) {
        // With tile A, grout "21" and size 5 as the current data, a new tile B gives B, "21" and
        // 5. A new grout "30" gives A, "30" and 5.
        data.TileInfo = std::move(tile);
    } else if (dynamic_cast<const GroutInfo*>(item.get())) {
        data.GroutId = item->Metadata().Id;
    } else {
        co_return;
    }
    // Only lets go of them: a surface keeps its textures for as long as it shows them.
    data.TilingTextureInfo.reset();

    // A grout may be picked before any tile. There is nothing to fetch then, but the data is still
    // published so that the surface remembers the grout for the tile that follows.
    if (!data.TileInfo) {
        _eventBus.Publish(NewSurfaceTilingDataDownloadedEvent(this, std::move(data)));
        co_return;
    }
    try {
        auto loaded = co_await DownloadNewSurfaceTilingData(data.TileInfo, data.GroutId, data.GroutSize, cancellation);
        if (loaded) _eventBus.Publish(NewSurfaceTilingDataDownloadedEvent(this, std::move(*loaded)));
    } catch (const std::exception&) {
        _eventBus.Publish(DownloadErrorEvent(this));
        throw;
    }
}

Task<std::optional<SurfaceTilingData>> ARTileDownloader::DownloadNewSurfaceTilingData(
    std::shared_ptr<const TileInfo> tile, QString groutId, float groutSize, CancellationSource cancellation) {
    Trace("DownloadNewSurfaceTilingData", "Downloading tile surface info for: " + tile->Metadata().Id);
    // Tile and grout are passed as copies, since both are needed again for the result below.
    auto descriptor = co_await _textureProvider->GetTiledSurfaceInfo(tile, groutId, groutSize);
    if (cancellation.IsCancellationRequested()) co_return std::nullopt;

    Trace("DownloadNewSurfaceTilingData", "Downloading tile textures for: " + tile->Metadata().Id);
    auto textures = co_await DownloadTextures(std::move(descriptor));
    if (cancellation.IsCancellationRequested()) co_return std::nullopt;

    co_return SurfaceTilingData{groutSize, std::move(groutId), std::move(tile), std::move(textures)};
}

Task<TilingTextureInfo> ARTileDownloader::DownloadTextures(TilingTextureDescriptor descriptor) {
    // The diffuse map is the one that a surface cannot do without, so its absence fails the
    // request before any texture is fetched.
    if (!descriptor.TilingDiffuseTextureUrl) throw InvalidOperationError("No diffuse texture for tile!");

    TilingTextureInfo info{.TiledSurfacePhysicalSize = descriptor.TiledSurfacePhysicalSize,
                           .MaterialPreset = descriptor.MaterialPreset};
    // The diffuse map holds colours and is read as sRGB. The other maps hold measurements, which
    // an sRGB conversion would distort, so DownloadMap asks for them as linear. The maps load one
    // after another, and a failure in any of them discards the whole set.
    info.TilingDiffuseTexture =
        co_await _textureProvider->GetTexture(*descriptor.TilingDiffuseTextureUrl, Texture::ColorSpace::Srgb);
    info.TilingNormalTexture = co_await DownloadMap(descriptor.TilingNormalTextureUrl);
    info.TilingReflectionTexture = co_await DownloadMap(descriptor.TilingReflectionTextureUrl);
    info.TilingDisplacementTexture = co_await DownloadMap(descriptor.TilingDisplacementTextureUrl);
    co_return info;
}

Task<std::shared_ptr<Texture>> ARTileDownloader::DownloadMap(QString url) {
    if (url.trimmed().isEmpty()) co_return std::shared_ptr<Texture>();
    co_return co_await _textureProvider->GetTexture(std::move(url), Texture::ColorSpace::Linear);
}

}  // namespace kavrel::ARTile
