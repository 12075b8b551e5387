/*
 * Registers the GET routes of the catalogue and answers them from the tile, grout and sanitary
 * catalogues. Each route is a pattern put together from the constants below, and its captured
 * groups reach the handler in order as `at`. Handlers decode the Base64 segments, look the thing
 * up and reply with protobuf lists and records, images or texture bytes. TilePreviewPath builds a
 * path that the tile preview route must match, so the two have to change together.
 */
#include "demo/services/CatalogueService.h"

#include <algorithm>
#include <memory>

#include "demo/ImageBytes.h"
#include "demo/objects/SanitaryCatalogue.h"
#include "demo/tiles/TileLists.h"
#include "demo/tiles/TileRenderer.h"
#include "protocol/helpers/StringExtensions.h"

namespace kavrel::demo {
namespace {

const QString Base = QStringLiteral("/catalogue/ar/");
// Captures one path segment that is not empty. EverySeries has no group, so it takes no place in
// `at`.
const QString Segment = QStringLiteral("/([^/]+)");
/// The series id "-1", which stands for all of a vendor's.
const QString EverySeries = QStringLiteral("/LTE=");
const QString Side = QStringLiteral("/([0-9]+)");
constexpr auto Protobuf = "application/x-protobuf";

/// Vendors, ids and names travel as Base64.
QString Decode(const QString& segment) {
    // "MTEwNQ==" becomes "1105". Characters outside the Base64 alphabet are skipped without an
    // error, so a malformed segment simply becomes some other text to look up.
    return QString::fromUtf8(QByteArray::fromBase64(segment.toLatin1()));
}

// The route admits digits only. "5000" is drawn at 1024 and "0" at 16; a number too large for an
// int reads as 0 and so gives 16 as well.
int PreviewSide(const QString& segment) {
    return std::clamp(segment.toInt(), 16, 1024);
}

void AddTilesAndGrouts(Router& router) {
    // In the list routes the last segment is handed on as it came; only those before it are
    // decoded.
    router.Get(Base + "objectlist/tiles" + Segment + EverySeries + Segment, [](const Request&, const QStringList& at) {
        return ReplyIfFound(Protobuf, TileList(Decode(at[0]), at[1]));
    });
    router.Get(Base + "series/grouts" + Segment + Segment, [](const Request&, const QStringList& at) {
        return ReplyIfFound(Protobuf, GroutSeriesList(Decode(at[0]), at[1]));
    });
    router.Get(Base + "objectlist/grouts" + Segment + Segment + Segment, [](const Request&, const QStringList& at) {
        return ReplyIfFound(Protobuf, GroutList(Decode(at[0]), Decode(at[1]), at[2]));
    });
    router.Get(Base + "preview/tiles" + Segment + Segment + Side, [](const Request&, const QStringList& at) {
        const Tile* tile = FindTile(Decode(at[1]));
        // An id under the wrong vendor counts as not found. The null test has to come first, since
        // the vendor is read through the tile.
        if (!tile || tile->Series->Vendor != Decode(at[0])) return Reply::NotFound();
        return Reply::Ok("image/jpeg", JpegBytes(RenderPreview(*tile, PreviewSide(at[2]))));
    });
    router.Get(Base + "preview/grouts" + Segment + Segment + Side, [](const Request&, const QStringList& at) {
        const Grout* grout = FindGrout(Decode(at[1]));
        if (!grout || grout->Vendor != Decode(at[0])) return Reply::NotFound();
        return Reply::Ok("image/jpeg", JpegBytes(RenderPreview(*grout, PreviewSide(at[2]))));
    });
}

void AddSanitaryObjects(Router& router, const ImageEncryption::Key& textureKey) {
    // The handlers run long after this function has returned, so each holds a share of the one
    // catalogue and the texture handler a copy of the key.
    const auto objects = std::make_shared<const SanitaryCatalogue>();
    router.Get(Base + "objectlist/roomobjects" + Segment + EverySeries + Segment,
               [objects](const Request&, const QStringList& at) {
                   return ReplyIfFound(Protobuf, objects->List(Decode(at[0]), at[1]));
               });
    router.Get(Base + "preview/roomobjects" + Segment + Segment + Side,
               [objects](const Request&, const QStringList& at) {
                   return ReplyIfFound("image/png", objects->Preview(Decode(at[0]), Decode(at[1]), PreviewSide(at[2])));
               });
    // The Base64 of a name may hold slashes.
    router.Get(Base + "texture/roomobjects/(.+)", [objects, textureKey](const Request&, const QStringList& at) {
        return ReplyIfFound("application/octet-stream", objects->Texture(Decode(at[0]), textureKey));
    });

    // Registers one route per kind of record, such as item/roomobjects with two segments after it.
    // The member pointer chooses the catalogue's method; the inner lambda copies it and the shared
    // pointer, because this frame is gone when a request comes.
    const auto addRecord = [&](const QString& kind, auto record) {
        router.Get(Base + kind + "/roomobjects" + Segment + Segment,
                   [objects, record](const Request&, const QStringList& at) {
                       return ReplyIfFound(Protobuf, (*objects.*record)(Decode(at[0]), Decode(at[1])));
                   });
    };
    addRecord("item", &SanitaryCatalogue::Item);
    addRecord("geometry", &SanitaryCatalogue::Geometry);
    addRecord("material", &SanitaryCatalogue::Material);
}

}  // namespace

void AddCatalogueService(Router& router, const ImageEncryption::Key& textureKey) {
    AddTilesAndGrouts(router);
    AddSanitaryObjects(router, textureKey);
}

QString TilePreviewPath(const Tile& tile) {
    using Alpha::StringExtensions::ToBase64String;
    // The vendor's Base64 must hold no slash, as the route takes it as a single segment.
    return Base + "preview/tiles/" + ToBase64String(tile.Series->Vendor) + "/" +
           ToBase64String(QString::number(tile.Id)) + "/256";
}

}  // namespace kavrel::demo
