/*
 * Turns the tile catalogue into serialized protobuf messages for one vendor. The three public
 * functions share a pattern: look the vendor up through BrandId, walk the whole catalogue in its
 * own order, append a record for each match and return the bytes. The Write overloads fill a
 * record that the caller has already added to its list. A known vendor without matches still gets
 * an empty list, which callers can tell from the nullopt of an unknown one.
 */
#include "demo/tiles/TileLists.h"

#include <set>

#include <GroutProtocol.pb.h>
#include <SeriesCollection.pb.h>
#include <TileProtocol.pb.h>

#include "demo/tiles/TileCatalogue.h"

namespace kavrel::demo {
namespace {

// Whatever is neither glossy nor matt is named satin, so a further Sheen value would need its own
// branch here.
Text SurfaceName(Sheen sheen) {
    if (sheen == Sheen::Glossy) return {"Glossy", "Glänzend"};
    return sheen == Sheen::Matt ? Text{"Matt", "Matt"} : Text{"Satin", "Seidenmatt"};
}

void Write(const Tile& tile, const QString& language, webprotocol::TileObjectData& record) {
    const TileSeries& series = *tile.Series;
    auto& metadata = *record.mutable_metadata();
    metadata.set_brandid(BrandId(series.Vendor));
    metadata.set_brand(series.Vendor.toStdString());
    metadata.set_objectid(tile.Id);
    metadata.set_ordernumber(tile.OrderNumber().toStdString());
    metadata.set_seriesid(series.Id);
    metadata.set_price(std::to_string(series.EurosPerSquareMetre));
    metadata.set_formatwidth(tile.Size.x);
    metadata.set_formatheight(tile.Size.y);
    tile.Name().WriteTo(*metadata.mutable_name(), language);
    tile.Name().WriteTo(*metadata.mutable_description(), language);
    // A series name is the same in both languages, so it is doubled to fit the shape of a Text.
    Text{series.Name, series.Name}.WriteTo(*metadata.mutable_series(), language);
    tile.Color->Family.WriteTo(*metadata.mutable_color(), language);
    series.Type.WriteTo(*metadata.mutable_tiletype(), language);
    series.Material.WriteTo(*metadata.mutable_material(), language);
    series.UsageArea.WriteTo(*metadata.mutable_usagearea(), language);
    series.Destination.WriteTo(*metadata.mutable_destination(), language);
    series.Style.WriteTo(*metadata.mutable_style(), language);
    SurfaceName(series.Finish).WriteTo(*metadata.mutable_surface(), language);

    record.mutable_dimensions()->set_x(tile.Size.x);
    record.mutable_dimensions()->set_y(tile.Size.y);
    record.mutable_dimensions()->set_z(series.Thickness);
    // Size runs from joint middle to joint middle, so x and y above already include one joint;
    // TileRenderer.cpp takes the same JointWidth off to get the visible face.
    record.set_outerjointsize(JointWidth);
}

void Write(const Grout& grout, const QString& language, webprotocol::GroutData& record) {
    auto& metadata = *record.mutable_metadata();
    metadata.set_id(grout.Id);
    metadata.set_brandid(std::to_string(BrandId(grout.Vendor)));
    metadata.set_brand(grout.Vendor.toStdString());
    metadata.set_ordernumber(grout.OrderNumber().toStdString());
    grout.Name.WriteTo(*metadata.mutable_name(), language);

    auto& color = *record.mutable_color();
    // Channels are scaled from 0..1 to 0..255, so 0.5 is passed on as 127.5.
    color.set_x(grout.Color.r * 255);
    color.set_y(grout.Color.g * 255);
    color.set_z(grout.Color.b * 255);
    color.set_w(255);
}

}  // namespace

std::optional<QByteArray> TileList(const QString& vendor, const QString& language) {
    if (BrandId(vendor) == 0) return std::nullopt;
    webprotocol::TileObjectsCollection list;
    for (const Tile& tile : Tiles()) {
        if (tile.Series->Vendor == vendor) Write(tile, language, *list.add_objects());
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

std::optional<QByteArray> GroutSeriesList(const QString& vendor, const QString& language) {
    if (BrandId(vendor) == 0) return std::nullopt;
    webprotocol::SeriesCollection list;
    std::set<QString> listed;
    for (const Grout& grout : Grouts()) {
        // The vendor is tested first, so `listed` only ever holds series of this vendor; the
        // default below relies on that.
        if (grout.Vendor != vendor || !listed.insert(grout.Series).second) continue;
        auto& series = *list.add_series();
        // The name doubles as the id, and GroutList compares its `seriesId` with the same field.
        series.set_id(grout.Series.toStdString());
        // The set already counts this series, so grouts of series A, A, B give A as the default,
        // skip the second A, and add B with a size of 2.
        series.set_default_(listed.size() == 1);
        Text{grout.Series, grout.Series}.WriteTo(*series.mutable_name(), language);
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

std::optional<QByteArray> GroutList(const QString& vendor, const QString& seriesId, const QString& language) {
    if (BrandId(vendor) == 0) return std::nullopt;
    webprotocol::GroutCollection list;
    for (const Grout& grout : Grouts()) {
        // An unknown series gives an empty list, not nullopt.
        if (grout.Vendor == vendor && grout.Series == seriesId) Write(grout, language, *list.add_objects());
    }
    return QByteArray::fromStdString(list.SerializeAsString());
}

}  // namespace kavrel::demo
