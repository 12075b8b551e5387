/*
 * Turns the text of a QR code into a catalogue tile and answers with that tile's data, or with
 * ObjectAvailable false alone when no tile matches.
 */
#include "demo/services/TileInformation.h"

#include "demo/services/CatalogueService.h"
#include "demo/tiles/TileCatalogue.h"

namespace kavrel::demo {

void AddTileInformation(Router& router, const QString& tileQrPrefix) {
    router.Get("/quentar/GetBasketObjectInfo", [tileQrPrefix](const Request& request, const QStringList&) {
        // Takes what follows the prefix and "/t:", so a text ending in "/t:1103" looks up 1103. A
        // text without that marker leaves nothing, which converts to id 0 and finds no tile.
        const Tile* tile = FindTile(request.Query.value("id").section(tileQrPrefix + "/t:", 1));
        if (!tile) return JsonReply({{"ObjectAvailable", false}});

        const TileSeries& series = *tile->Series;
        // Tile 1103 gets the size 600x600x9, in millimetres with the thickness last.
        return JsonReply({{"ObjectID", QString::number(tile->Id)},
                          {"BrandName", series.Vendor},
                          {"BrandID", QString::number(BrandId(series.Vendor))},
                          {"SeriesName", series.Name},
                          {"OrderNumber", tile->OrderNumber()},
                          {"Description", tile->Name().English},
                          {"Size", QString("%1x%2x%3").arg(tile->Size.x).arg(tile->Size.y).arg(series.Thickness)},
                          {"PreviewUrl", QString(LoopbackOrigin(request.Port) + TilePreviewPath(*tile))},
                          {"ObjectAvailable", true}});
    });
}

}  // namespace kavrel::demo
