/*
 * Lists grouts by asking for each vendor's series, then for the objects of each series, and
 * sorting everything once at the end. The listing is a free coroutine that works on its own copies
 * of the client and the vendors, so it does not touch the provider after the call. Sharing and
 * links are refused with an exception.
 */
#include "catalogue/providers/GroutDirectoryBrowserProvider.h"

#include <GroutProtocol.pb.h>
#include <SeriesCollection.pb.h>

#include "catalogue/items/GroutInfo.h"
#include "catalogue/providers/ConvertRecords.h"

namespace kavrel {
namespace {

Task<ItemList> ListGrouts(CatalogueClient client, QStringList vendors) {
    ItemList grouts;
    for (const QString& vendor : std::as_const(vendors)) {
        // Runs on several workers at once, so it only reads what it captures. Those references
        // point into this coroutine's frame, which stays because each conversion is awaited.
        const auto convert = [&](const webprotocol::GroutData& grout) {
            if (!grout.has_metadata()) throw FormatError("A grout record has no metadata.");
            const QString id = QString::number(grout.metadata().id());
            // The order number serves as the name, which is what the final sort goes by.
            GroutMetadata metadata{{.Id = id, .Name = QString::fromStdString(grout.metadata().ordernumber())}};
            return std::make_shared<GroutInfo>(QString(), std::move(metadata), client.PreviewUrl(vendor, id));
        };
        const QByteArray body = co_await client.Get("grouts series", client.SeriesUrl(vendor));
        const auto collection = ParseMessage<webprotocol::SeriesCollection>(body);
        for (const webprotocol::SeriesData& series : collection.series()) {
            const QString url = client.ObjectListUrl(vendor, QByteArray::fromStdString(series.id()));
            // Requests and conversions follow one another, so only one conversion at a time grows
            // `grouts`. If one fails, the exception ends the whole listing and no partial list is
            // returned.
            co_await ConvertRecords<webprotocol::GroutData>(grouts, co_await client.Get("grouts", url), convert);
        }
    }
    co_return co_await SortedByName(std::move(grouts));
}

}  // namespace

GroutDirectoryBrowserProvider::GroutDirectoryBrowserProvider(IHttpClient& http, const Localization& localization,
                                                             const GeneralSettings& general, const Settings& settings)
    : RemoteDirectoryBrowserProvider(http, localization, general, settings, "grouts", "GroutDirectoryBrowserProvider") {
}

Task<ItemList> GroutDirectoryBrowserProvider::GetItems() {
    return ListGrouts(_client, _vendors);
}

// Without a `co_return` this is a plain function, so the exception leaves the call itself and not
// the awaited task.
Task<ShareContent> GroutDirectoryBrowserProvider::GetShareObject(ItemPtr /*item*/, Progress /*progress*/) {
    throw InvalidOperationError("Grout share not supported!");
}

QString GroutDirectoryBrowserProvider::GetItemUrl(const ItemInfoBase& /*item*/) const {
    throw InvalidOperationError("Item URL for grout not available!");
}

}  // namespace kavrel
