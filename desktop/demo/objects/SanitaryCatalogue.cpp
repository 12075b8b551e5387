/*
 * Answers the catalogue's requests by checking the vendor and id, then making the body or taking
 * it from a memo. Lookups go through Find or IsVendor first, so a wrong request returns nothing
 * before any content is made or stored. SanitaryRecords turns products into protocol messages,
 * BodyOf serialises them, and Photograph draws the previews. The memo keys must contain everything
 * the result depends on, since a stored entry is returned for each later request with the same
 * key.
 */
#include "demo/objects/SanitaryCatalogue.h"

#include <algorithm>

#include "demo/ImageBytes.h"
#include "demo/Memo.h"
#include "demo/modelling/Studio.h"
#include "demo/objects/Finishes.h"
#include "demo/objects/SanitaryRecords.h"
#include "protocol/helpers/ImageEncryption.h"

namespace kavrel::demo {
namespace {

const Product* Find(const QString& vendor, int id) {
    const auto products = Products();
    // Text that is not a number has become 0 by now, which is ProductId::None and has no row, so
    // it ends as nullptr like an unknown id.
    const auto found = std::ranges::find(products, static_cast<ProductId>(id), &Product::Id);
    // The vendor must match as well: an id that exists under the other vendor counts as not found.
    return found != products.end() && vendor == found->Vendor ? &*found : nullptr;
}

bool IsVendor(const QString& vendor) {
    return std::ranges::any_of(Products(), [&](const Product& product) { return vendor == product.Vendor; });
}

QByteArray BodyOf(const google::protobuf::MessageLite& message) {
    return QByteArray::fromStdString(message.SerializeAsString());
}

Shot ShotOf(const Product& product, const Model& model) {
    const Vec3 size = model.Box().Size();
    const bool hung = product.MountingHeight > 0;
    // What is tall for its depth shows best from the front, a bowl from above.
    const bool upright = size.y > 2 * size.z;
    return {{upright ? 12 : 26,
             product.Mounting == webprotocol::SaniMetadata::WashBasin ? 125
             : upright                                                ? 155
                                                                      : 146,
             0},
            hung ? Axis::Forward : Axis::Up};
}

}  // namespace

// Bodies is shared by several calls, whose keys are kept apart by the prefixes list, item, texture
// and preview. Geometries stores all groups of a product together, because they are computed in
// one go but requested one at a time.
struct SanitaryCatalogue::Content {
    Memo<QString, QByteArray> Bodies;
    Memo<ProductId, std::vector<webprotocol::GeometryGroup>> Geometries;
};

SanitaryCatalogue::SanitaryCatalogue() : _content(std::make_unique<Content>()) {}

// Defined here, where Content is complete, because the unique_ptr has to delete it.
SanitaryCatalogue::~SanitaryCatalogue() = default;

std::optional<QByteArray> SanitaryCatalogue::List(const QString& vendor, const QString& language) const {
    if (!IsVendor(vendor)) return std::nullopt;
    // Anything but German becomes English before the key is built, so a vendor has at most two
    // stored lists.
    const QString first = language == "German" ? language : "English";
    return _content->Bodies.Get("list/" + vendor + "/" + first, [&] {
        webprotocol::SaniObjectsCollection list;
        for (const Product& product : Products()) {
            if (vendor == product.Vendor) *list.add_objects() = SanitaryRecords::Item(product, first);
        }
        return BodyOf(list);
    });
}

std::optional<QByteArray> SanitaryCatalogue::Item(const QString& vendor, const QString& itemId) const {
    const Product* product = Find(vendor, itemId.toInt());
    if (!product) return std::nullopt;
    // The key uses the parsed number, so different spellings of one id share an entry. The vendor
    // can be left out because an id belongs to one vendor and Find has checked it.
    return _content->Bodies.Get(QString("item/%1").arg(itemId.toInt()),
                                [&] { return BodyOf(SanitaryRecords::Item(*product, "English")); });
}

std::optional<QByteArray> SanitaryCatalogue::Geometry(const QString& vendor, const QString& partGroupId) const {
    const int id = partGroupId.toInt();
    // A part id is the product's id times PartsPerProduct plus the piece's index, so the integer
    // division recovers the product. The search below then rejects an index that the product does
    // not have.
    const Product* product = Find(vendor, id / SanitaryRecords::PartsPerProduct);
    if (!product) return std::nullopt;
    const auto& groups = _content->Geometries.Get(product->Id, [&] { return SanitaryRecords::Geometry(*product); });
    const auto group = std::ranges::find(groups, id, &webprotocol::GeometryGroup::id);
    if (group == groups.end()) return std::nullopt;
    return BodyOf(*group);
}

std::optional<QByteArray> SanitaryCatalogue::Material(const QString& vendor, const QString& materialId) const {
    const int id = materialId.toInt();
    // Ids count from 1: 1 is Ceramic, at index 0. Text that is not a number gives 0 and is refused
    // here. Materials are common to both vendors, so the vendor only has to exist.
    if (!IsVendor(vendor) || id < 1 || id > std::ssize(Finishes::Served)) return std::nullopt;
    return BodyOf(SanitaryRecords::Material(*Finishes::Served.at(id - 1)));
}

std::optional<QByteArray> SanitaryCatalogue::Texture(const QString& name,
                                                     const std::array<std::int32_t, 10>& key) const {
    for (const Finish* finish : Finishes::Served) {
        for (const Pattern* pattern : {finish->Picture, finish->Bumps}) {
            // A finish may lack either pattern, so the null test must come before the name is
            // read.
            if (!pattern || name != pattern->Name) continue;
            // The PNG is stored unencrypted because the key changes with the call; encryption is
            // done afresh on this local copy.
            QByteArray png = _content->Bodies.Get("texture/" + name, [&] { return PngBytes(pattern->Image()); });
            return ImageEncryption::Encrypt(png, key);
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> SanitaryCatalogue::Preview(const QString& vendor, const QString& itemId, int side) const {
    const Product* product = Find(vendor, itemId.toInt());
    if (!product) return std::nullopt;
    // Clamped before the key is made, so a side of 5 and one of 16 share an entry, and an item can
    // have at most 1009 stored sizes.
    side = std::clamp(side, 16, 1024);
    return _content->Bodies.Get(QString("preview/%1/%2").arg(itemId.toInt()).arg(side), [&] {
        const Model model = product->Assemble();
        return PngBytes(Photograph(model, ShotOf(*product, model), side));
    });
}

}  // namespace kavrel::demo
