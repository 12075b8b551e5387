/*
 * Loads the sanitary objects of all configured vendors as catalogue items. `GetItems` starts
 * `ListObjects`, which asks for one vendor after another, converts the records of each answer and
 * sorts the complete list once at the end. `SanitaryLink` forms the link both for new items and
 * for `GetItemUrl`, so the two always agree in form.
 */
#include "catalogue/providers/ARPlaceDirectoryBrowserProvider.h"

#include <SaniProtocol.pb.h>

#include "catalogue/items/Collation.h"
#include "catalogue/items/GeometryInfo.h"
#include "catalogue/providers/ConvertRecords.h"
#include "protocol/MiscExtensions.h"

namespace kavrel {
namespace {

// With the prefix "p/", the manufacturer "12" and the id "7" this gives "p/s:12*7)".
QString SanitaryLink(const QString& qrPrefix, const GeometryMetadata& metadata) {
    return qrPrefix + "s:" + QString::fromUtf8(metadata.BrandId) + '*' + metadata.Id + ')';
}

GeometryMetadata ToMetadata(const webprotocol::SaniItem& object, const QString& language) {
    // For an unset message protobuf returns an empty default, which would otherwise become an
    // object with the id "0" and no name.
    if (!object.objectdata().has_metadata()) throw FormatError("An object record has no metadata.");
    const webprotocol::SaniMetadata& record = object.objectdata().metadata();
    const auto text = [&](const auto& texts) { return MiscExtensions::ConvertToString(texts, language); };
    GeometryMetadata metadata;
    metadata.Id = QString::number(record.objectid());
    metadata.Name = text(record.name());
    metadata.Description = text(record.description());
    // Kept as the bytes that came, because `GeometryInfo::Equals` compares them.
    metadata.BrandId = QByteArray::fromStdString(record.brandid());
    metadata.Brand = QString::fromStdString(record.brand());
    metadata.SeriesId = QString::number(record.seriesid());
    metadata.Series = text(record.series());
    metadata.Subcategory = text(record.subcategory());
    metadata.OrderNumber = QString::fromStdString(record.ordernumber());
    metadata.TypeDescription = text(record.typedescription());
    metadata.Price = QString::fromStdString(record.price());
    metadata.TypeId = record.typeid_();
    metadata.CategoryType = record.categorytype();
    return metadata;
}

// The parameters are taken by value because a coroutine keeps references as they are, and their
// targets could be gone when it resumes.
Task<ItemList> ListObjects(CatalogueClient client, QStringList vendors, QString qrPrefix) {
    ItemList objects;
    // `as_const` keeps the loop from detaching the shared list, which would copy it.
    for (const QString& vendor : std::as_const(vendors)) {
        const QByteArray body =
            co_await client.Get("items", client.ObjectListUrl(vendor, CatalogueClient::EverySeries));
        // The lambda captures by reference. That holds because the conversion is awaited here,
        // while the loop's variables are still alive.
        co_await ConvertRecords<webprotocol::SaniItem>(objects, body, [&](const webprotocol::SaniItem& object) {
            const GeometryMetadata metadata = ToMetadata(object, client.Language());
            return std::make_shared<GeometryInfo>(SanitaryLink(qrPrefix, metadata), metadata,
                                                  client.PreviewUrl(vendor, metadata.Id));
        });
    }
    // The cast needs no check, since `objects` receives nothing but the `GeometryInfo` items made
    // above.
    const auto price = [](const ItemPtr& item) { return static_cast<const GeometryInfo&>(*item).Metadata().Price; };
    // Sorts across all vendors. Objects with equal prices keep the order in which they were read.
    co_await RunOnWorker([&] { Collation::Sort(objects, price, Qt::DescendingOrder); });
    co_return std::move(objects);
}

}  // namespace

ARPlaceDirectoryBrowserProvider::ARPlaceDirectoryBrowserProvider(IHttpClient& http, const Localization& localization,
                                                                 const GeneralSettings& general,
                                                                 const Settings& settings)
    : RemoteDirectoryBrowserProvider(http, localization, general, settings, "roomobjects",
                                     "ARPlaceDirectoryBrowserProvider") {}

Task<ItemList> ARPlaceDirectoryBrowserProvider::GetItems() {
    return ListObjects(_client, _vendors, _qrPrefix);
}

// This is no coroutine, so the error comes from the call itself and not from awaiting a task.
Task<ShareContent> ARPlaceDirectoryBrowserProvider::GetShareObject(ItemPtr /*item*/, Progress /*progress*/) {
    throw NotImplementedError("Sanitary objects cannot be shared.");
}

QString ARPlaceDirectoryBrowserProvider::GetItemUrl(const ItemInfoBase& item) const {
    // The caller may pass any item type, so the cast is checked, and an item of another class
    // throws.
    const auto* object = dynamic_cast<const GeometryInfo*>(&item);
    if (!object) throw InvalidOperationError(QString());
    return SanitaryLink(_qrPrefix, object->Metadata());
}

}  // namespace kavrel
