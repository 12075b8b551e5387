/*
 * Translates products, their models and finishes into the protocol's messages. Item describes a
 * product and lists its parts, Geometry supplies the mesh of each part, and Material the finish
 * that a part refers to; PartId and the position in Finishes::Served are the numbers that tie them
 * together. Scene coordinates are metres, the protocol's are millimetres on other axes, and
 * ProtocolPoint and ProtocolDirection convert between them. Item and Geometry measure from the
 * same bounding box, that of the object with its tap, so pins and vertices share one origin.
 */
#include "demo/objects/SanitaryRecords.h"

#include <algorithm>

#include "demo/objects/Finishes.h"
#include "protocol/MiscExtensions.h"

namespace kavrel::demo::SanitaryRecords {
namespace {

using webprotocol::SaniConnectionPin;

/// The change of axes is its own inverse.
constexpr auto ProtocolDirection = MiscExtensions::ConvertCoordinateSystem;

/// Measured from the corner of `box` from which all three protocol axes rise.
Vec3 ProtocolPoint(Vec3 point, const Bounds& box) {
    // The corner is subtracted while the point is still in scene axes, then the axes are changed
    // and metres become millimetres. The corner itself gives zero, and a point 0.1 from it along
    // one axis gives 100.
    return ProtocolDirection(point - Vec3(box.Max.x, box.Min.y, box.Min.z)) * 1000.0F;
}

void Set(ProtocolFloat3& field, Vec3 value) {
    field.set_x(value.x);
    field.set_y(value.y);
    field.set_z(value.z);
}

// The location must already be in protocol coordinates. Pins and sockets get the same two axes, so
// neither is turned against the other.
void AddPin(webprotocol::SaniItem& item, SaniConnectionPin::ConnectionPointType type, Vec3 location) {
    SaniConnectionPin& pin = *item.add_pins();
    pin.set_connectionpointtype(type);
    Set(*pin.mutable_location(), location);
    Set(*pin.mutable_ortx(), {1, 0, 0});
    Set(*pin.mutable_ortz(), {0, 0, 1});
}

/// Products that agree in `field` share a number: the id of the first of them.
template <typename Field>
int GroupNumber(const Product& product, const Field& field) {
    // The search succeeds as long as the product comes from the table, since it matches itself at
    // the latest. Both toilets get type 1002, the floor toilet's id, and the vanity unit gets 1001
    // from the wall basin. Moving rows in the table can therefore change these numbers.
    const auto first = std::ranges::find(Products(), field(product), field);
    return static_cast<int>(first->Id);
}

void Describe(webprotocol::SaniMetadata& metadata, const Product& product, const QString& language) {
    const int id = static_cast<int>(product.Id);
    metadata.set_brandid(product.Vendor.toStdString());
    metadata.set_brand(product.Vendor.toStdString());
    metadata.set_objectid(id);
    // The wall basin, for instance, gets ARIA-1001.
    metadata.set_ordernumber(QString("%1-%2").arg(product.Series.toUpper()).arg(id).toStdString());
    metadata.set_seriesid(GroupNumber(product, [](const Product& p) { return p.Series; }));
    metadata.set_typeid_(GroupNumber(product, [](const Product& p) { return p.Type.English; }));
    metadata.set_categorytype(GroupNumber(product, [](const Product& p) { return p.Subcategory.English; }));
    metadata.set_price(product.Price);
    metadata.set_mountingtype(product.Mounting);
    product.Name.WriteTo(*metadata.mutable_name(), language);
    product.Description.WriteTo(*metadata.mutable_description(), language);
    // A series has the same name in both languages, so it is wrapped in a Text to be written like
    // the others.
    Text{product.Series, product.Series}.WriteTo(*metadata.mutable_series(), language);
    product.Type.WriteTo(*metadata.mutable_typedescription(), language);
    product.Subcategory.WriteTo(*metadata.mutable_subcategory(), language);
}

int PartId(const Product& product, size_t piece) {
    // The index must stay below PartsPerProduct; otherwise the id would fall into the range of the
    // next product, and the catalogue's division would find the wrong one.
    return static_cast<int>(product.Id) * PartsPerProduct + static_cast<int>(piece);
}

}  // namespace

webprotocol::SaniItem Item(const Product& product, const QString& firstLanguage) {
    const Bounds box = product.Assemble().Box();
    webprotocol::SaniItem item;
    webprotocol::SaniObjectData& data = *item.mutable_objectdata();
    Describe(*data.mutable_metadata(), product, firstLanguage);
    // The change of axes can make a size negative, hence the absolute value; the result is rounded
    // to whole millimetres.
    Set(*data.mutable_dimensions(), glm::round(glm::abs(ProtocolDirection(box.Size())) * 1000.0F));
    if (product.MountingHeight > 0) {
        data.set_mountingheight(std::round(product.MountingHeight * 1000));
        // The pivot is the mounting height as a share of the box's height, from 0 at the bottom to
        // 1 at the top. The round mirror hangs by its centre at 1.58 in a box from 1.18 to 1.98,
        // which gives 1580 and 0.5.
        data.set_mountingpivotlocation((product.MountingHeight - box.Min.y) / box.Size().y);
    }

    // The parts come from the object without its tap, which is offered below as a variation and
    // has parts under its own id.
    const Model model = product.Build();
    for (size_t i = 0; i < model.Pieces.size(); ++i) {
        // Compares addresses, not contents. Adding 1 to the index gives the id from which
        // SanitaryCatalogue::Material subtracts 1 again.
        const auto* const served = std::ranges::find(Finishes::Served, model.Pieces[i].Look);
        webprotocol::ObjectPartGroup& part = *item.add_objectpartgroups();
        part.set_id(PartId(product, i));
        part.set_materialid(static_cast<int>(served - Finishes::Served.begin()) + 1);
    }

    if (product.Mounting == webprotocol::SaniMetadata::WashBasin) {
        // A tap stands on its own origin, so its pin goes there, expressed from the corner of the
        // tap's box.
        AddPin(item, SaniConnectionPin::VARIATION_PIN, ProtocolPoint({}, box));
    }
    if (product.Tap != ProductId::None) {
        // The socket is the counterpart of the tap's pin, at the hole in the object that carries
        // it.
        AddPin(item, SaniConnectionPin::VARIATION_SOCKET, ProtocolPoint(product.TapHole, box));
        webprotocol::VariationGroup& taps = *item.add_variationgroups();
        taps.set_id(1);
        taps.set_type(webprotocol::VariationGroup::GEOMETRY);
        // The group offers a single tap, whose product id serves as both the variation's id and
        // the default.
        taps.set_defaultvariationid(static_cast<int>(product.Tap));
        webprotocol::Variation& tap = *taps.add_variations();
        tap.set_id(static_cast<int>(product.Tap));
        tap.set_name(ProductOf(product.Tap).Name.English.toStdString());
    }
    return item;
}

std::vector<webprotocol::GeometryGroup> Geometry(const Product& product) {
    // The box must be the one that Item uses, tap included, although no tap mesh is written here.
    // With the bare object's box the vertices could shift against the socket.
    const Bounds box = product.Assemble().Box();
    const Model model = product.Build();
    std::vector<webprotocol::GeometryGroup> groups(model.Pieces.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& [finish, shape] = model.Pieces[i];
        // Groups follow the order of the pieces, so a group has the same id as the part that Item
        // lists for that piece.
        groups[i].set_id(PartId(product, i));
        webprotocol::SaniGeometryObject& mesh = *groups[i].add_geometries();
        if (finish->Glows) mesh.set_type(webprotocol::SaniGeometryObject::LIGHT);
        mesh.mutable_indices()->Add(shape.Indices.begin(), shape.Indices.end());
        // Positions, normals and texture coordinates are parallel arrays with one entry per
        // vertex, and the indices above count into them.
        for (size_t vertex = 0; vertex < shape.Positions.size(); ++vertex) {
            const Vec3 point = ProtocolPoint(shape.Positions[vertex], box);
            // A normal is a direction, so it changes axes but is neither moved to the corner nor
            // scaled to millimetres.
            const Vec3 normal = ProtocolDirection(shape.Normals[vertex]);
            const Vec2 uv = finish->Repeats(shape.Uvs[vertex]);
            mesh.add_coordx(point.x);
            mesh.add_coordy(point.y);
            mesh.add_coordz(point.z);
            mesh.add_normalx(normal.x);
            mesh.add_normaly(normal.y);
            mesh.add_normalz(normal.z);
            mesh.add_texcoordx(uv.x);
            mesh.add_texcoordy(uv.y);
        }
    }
    return groups;
}

ProtocolMaterial Material(const Finish& finish) {
    ProtocolMaterial material;
    ProtocolFloat4& colour = *material.mutable_diffusecolor();
    // The colour channels are sent as 0 to 255, not as 0 to 1, and w is always 255; how far the
    // material lets light through is told by the transparency below.
    colour.set_x(static_cast<float>(qRed(finish.Colour)));
    colour.set_y(static_cast<float>(qGreen(finish.Colour)));
    colour.set_z(static_cast<float>(qBlue(finish.Colour)));
    colour.set_w(255);
    material.set_preset(finish.Preset);
    material.set_glossiness(finish.Glossiness);
    material.set_reflectivity(finish.IsMetal ? 1 : 0.08F);
    material.set_transparency(finish.Transparency);
    material.set_ismetal(finish.IsMetal);
    material.set_emissivity(finish.Glows ? 1 : 0);
    // These names are what SanitaryCatalogue::Texture searches for. A finish without a pattern
    // leaves the field unset.
    if (finish.Picture) material.set_diffusemap(finish.Picture->Name);
    if (finish.Bumps) material.set_bumpmap(finish.Bumps->Name);
    return material;
}

}  // namespace kavrel::demo::SanitaryRecords
