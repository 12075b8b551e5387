/*
 * Looks up an item by its QR text over HTTP, with a cache in front, and turns the JSON reply into
 * a TileInfo. GetItemInfo gives FetchCached one function that downloads and one that reads the
 * reply; ReadTile does the reading and throws when the reply describes no usable tile.
 */
#include "modes/tiling/providers/TressolaItemInfoProvider.h"

#include <memory>
#include <utility>

#include "catalogue/items/BasketItemInfo.h"
#include "catalogue/items/JsonMembers.h"
#include "catalogue/items/TileInfo.h"
#include "core/net/FetchCached.h"
#include "core/net/Urls.h"
#include "core/net/WebRequests.h"
#include "modes/tiling/providers/TileSizeText.h"
#include "platform/ParseJson.h"

namespace kavrel::ARTile {
namespace {

ItemPtr ReadTile(const QString& qrCodeData, const QByteArray& reply) {
    const Json json = ParseJson(reply);
    const auto item = json.get<BasketItemInfo>();
    // Comes before the size check, so an unavailable item without a size is reported as a
    // NetworkException and not as a FormatError.
    if (!item.ObjectAvailable) throw NetworkException();
    if (!JsonMembers::Find(json, "Size")) throw FormatError("The item information has no size.");

    TileMetadata tile;
    tile.Id = item.ObjectID;
    tile.Name = item.OrderNumber;
    tile.Description = item.Description;
    tile.BrandName = item.BrandName;
    tile.Series = item.SeriesName;
    tile.TileSize = ParseTileSize(item.Size);
    tile.Color = tile.Destination = tile.Material = tile.Style = tile.Surface = tile.TileType = tile.UsageArea = "";
    return std::make_shared<TileInfo>(qrCodeData, std::move(tile), item.PreviewUrl);
}

}  // namespace

Task<ItemPtr> TressolaItemInfoProvider::GetItemInfo(QString qrCodeData) {
    const HttpRequest request{.Url = Urls::Format(_settings.ItemInfoProviderEndpoint, {Urls::QueryValue(qrCodeData)}),
                              .Timeout = Seconds(_general.WebRequestTimeout)};
    // Both lambdas capture by reference. That holds because the request and the by-value QR text
    // live in the coroutine's frame until the awaited fetch is over.
    const auto download = [&] { return Fetch(_http, request); };
    const auto read = [&](const QByteArray& reply) { return ReadTile(qrCodeData, reply); };
    co_return co_await FetchCached(_cache, "ItemInfo", qrCodeData, request.Kind, download, read);
}

}  // namespace kavrel::ARTile
