/*
 * Lists the vendors' tiles from the catalogue service and gives the link under which one is
 * shared. GetItems hands copies of the base class's client, vendors and prefix to a coroutine,
 * which fetches vendor by vendor, converts, and sorts at the end. Items and shares build their
 * address through the same helper from the same prefix and id, so the two agree.
 */
#include "catalogue/providers/TileDirectoryBrowserProvider.h"

#include <TileProtocol.pb.h>

#include "catalogue/items/TileInfo.h"
#include "catalogue/items/TileUrlHelper.h"
#include "catalogue/providers/ConvertRecords.h"
#include "protocol/MiscExtensions.h"

namespace kavrel {
namespace {

/// A text is the first entry of its map, whatever its language.
TileMetadata ToMetadata(const webprotocol::TileObjectData& tile) {
    using MiscExtensions::FirstString;
    // An unset protobuf message reads as its default instance, so without this check such a tile
    // would become an item with a default id and blank texts.
    if (!tile.has_metadata()) throw FormatError("A tile record has no metadata.");
    const webprotocol::TileMetadata& record = tile.metadata();
    TileMetadata metadata;
    metadata.Id = QString::number(record.objectid());
    metadata.Name = QString::fromStdString(record.ordernumber());
    metadata.Description = FirstString(record.description()).value_or(QString());
    // Width and height come from the metadata, but the third value from the tile's own dimensions.
    metadata.TileSize = {record.formatwidth(), record.formatheight(), tile.dimensions().z()};
    metadata.Color = FirstString(record.color());
    metadata.Destination = FirstString(record.destination());
    metadata.Material = FirstString(record.material());
    metadata.Style = FirstString(record.style());
    metadata.Surface = FirstString(record.surface());
    metadata.TileType = FirstString(record.tiletype());
    metadata.UsageArea = FirstString(record.usagearea());
    metadata.BrandName = QString::fromStdString(record.brand());
    metadata.Series = FirstString(record.series());
    return metadata;
}

// The arguments are taken by value because the coroutine keeps them across each co_await;
// references to a provider's members would dangle if it went away meanwhile.
Task<ItemList> ListTiles(CatalogueClient client, QStringList vendors, QString qrPrefix) {
    ItemList tiles;
    for (const QString& vendor : std::as_const(vendors)) {
        const QByteArray body =
            co_await client.Get("items", client.ObjectListUrl(vendor, CatalogueClient::EverySeries));
        co_await ConvertRecords<webprotocol::TileObjectData>(tiles, body, [&](const webprotocol::TileObjectData& tile) {
            TileMetadata metadata = ToMetadata(tile);
            const QString id = metadata.Id;
            return std::make_shared<TileInfo>(TileUrlHelper::GetTileQrCodeUrl(qrPrefix, id), std::move(metadata),
                                              client.PreviewUrl(vendor, id));
        });
    }
    // Sorting waits for the last vendor, so that tiles of different vendors are ordered among each
    // other and not in blocks.
    co_return co_await SortedByName(std::move(tiles));
}

}  // namespace

TileDirectoryBrowserProvider::TileDirectoryBrowserProvider(IHttpClient& http, const Localization& localization,
                                                           const GeneralSettings& general, const Settings& settings)
    : RemoteDirectoryBrowserProvider(http, localization, general, settings, "tiles", "TileDirectoryBrowserProvider") {}

Task<ItemList> TileDirectoryBrowserProvider::GetItems() {
    return ListTiles(_client, _vendors, _qrPrefix);
}

Task<ShareContent> TileDirectoryBrowserProvider::GetShareObject(ItemPtr item, Progress progress) {
    // A link needs no download, so progress goes straight to its end. The subject is the tile's
    // order number, which ToMetadata stores as the name.
    progress(1);
    co_return ShareContent{.Subject = item->Metadata().Name, .Url = GetItemUrl(*item)};
}

QString TileDirectoryBrowserProvider::GetItemUrl(const ItemInfoBase& item) const {
    return TileUrlHelper::GetTileQrCodeUrl(_qrPrefix, item.Metadata().Id);
}

}  // namespace kavrel
