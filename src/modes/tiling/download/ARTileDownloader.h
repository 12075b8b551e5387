#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "core/events/IEventHub.h"
#include "modes/tiling/model/SurfaceTilingData.h"
#include "modes/tiling/providers/IItemInfoProvider.h"
#include "modes/tiling/providers/ITileTextureProvider.h"
#include "platform/CancellationSource.h"
#include "platform/Task.h"

namespace kavrel::ARTile {

/// Turns a chosen item into new tiling data, and publishes that as a `NewSurfaceTilingDataDownloadedEvent`. What the
/// item does not decide is kept from `current`: a new tile keeps the grout, a new grout the tile.
///
/// Requests neither wait for nor cancel one another. One that is cancelled publishes nothing more; one that fails
/// passes the failure on. The downloader must outlive its tasks, and knows nothing of the scene, so they may hold it.
class ARTileDownloader {
public:
    ARTileDownloader(IEventHub& eventBus, std::unique_ptr<ITileTextureProvider> textureProvider,
                     std::unique_ptr<IItemInfoProvider> itemInfoProvider);

    /// For a QR text or a link. Gives its item, or null when cancelled before the textures were asked for.
    Task<ItemPtr> DownloadItem(QString qrCodeData, SurfaceTilingData current, CancellationSource cancellation);
    /// For a tile or a grout from the catalogue.
    Task<> DownloadItem(ItemPtr item, SurfaceTilingData current, CancellationSource cancellation);
    /// For a desktop session, which must not interrupt the user: it announces no start, and a failure only when the
    /// tile cannot be looked up. Gives the tile, or null when nothing was published.
    Task<ItemPtr> DownloadItem(QString qrCodeData, QString groutId, SurfaceTilingData current,
                               CancellationSource cancellation);

private:
    // These two publish a `DownloadErrorEvent` when they fail.
    Task<ItemPtr> DownloadItemInfoImpl(QString qrCodeData);
    Task<> DownloadSurfaceData(ItemPtr item, SurfaceTilingData data, CancellationSource cancellation);

    /// None when cancelled.
    Task<std::optional<SurfaceTilingData>> DownloadNewSurfaceTilingData(std::shared_ptr<const TileInfo> tile,
                                                                        QString groutId, float groutSize,
                                                                        CancellationSource cancellation);
    Task<TilingTextureInfo> DownloadTextures(TilingTextureDescriptor descriptor);
    /// Null for a blank address.
    Task<std::shared_ptr<Texture>> DownloadMap(QString url);

    IEventHub& _eventBus;
    std::unique_ptr<ITileTextureProvider> _textureProvider;
    std::unique_ptr<IItemInfoProvider> _itemInfoProvider;
};

}  // namespace kavrel::ARTile
