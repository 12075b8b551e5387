/*
 * Holds the catalogue as constant tables and expands each series into one tile for every pair of
 * size and colourway. Tiles point back into their series, so shared data is stored once. The
 * tables are built on first use and live until the program ends, which keeps the returned spans
 * and pointers valid. The lookups take ids as text and search these same tables.
 */
#include "demo/tiles/TileCatalogue.h"

#include <algorithm>

#include <QRgb>

namespace kavrel::demo {
namespace {

// The tables and BrandId share these names, so a vendor compares equal everywhere. They are set
// during static initialisation, so no other file's static initialiser should be the first to ask
// for a table.
const QString Alvenna = QStringLiteral("Alvenna");
const QString Norvik = QStringLiteral("Norvik");

Vec3 Rgb(QRgb color) {
    // The vector holds floats, so the division keeps fractions: 0x33 is 51 and becomes 0.2. The
    // alpha byte is ignored.
    return Vec3(qRed(color), qGreen(color), qBlue(color)) / 255.0F;
}

// Looks read the palette by position. Wood and Concrete read two colours, Glaze three and the
// others four; a colour left out turns black, so give as many as the look reads.
Palette Colors(QRgb ground, QRgb first, QRgb second = 0, QRgb third = 0) {
    return {Rgb(ground), Rgb(first), Rgb(second), Rgb(third)};
}

// Rows are filled by position, and five neighbouring fields are all Text, so swapping two of them
// still compiles. The two numbers after them are thickness and price: Aurelia is 9 mm thick and
// costs 79 euros per square metre.
std::vector<TileSeries> MakeSeries() {
    // English first, then German. Sharing these constants keeps a word spelled alike in every
    // series, which matters for the families that filters go by.
    const Text white{"White", "Weiß"}, beige{"Beige", "Beige"}, grey{"Grey", "Grau"}, black{"Black", "Schwarz"};
    const Text green{"Green", "Grün"}, blue{"Blue", "Blau"}, red{"Red", "Rot"}, brown{"Brown", "Braun"};
    const Text yellow{"Yellow", "Gelb"};
    const Text marble{"Marble", "Marmor"}, terrazzo{"Terrazzo", "Terrazzo"}, wood{"Wood", "Holz"};
    const Text concrete{"Concrete", "Beton"}, glazed{"Glazed", "Glasiert"}, patterned{"Patterned", "Gemustert"};
    const Text porcelain{"Porcelain", "Feinsteinzeug"}, ceramic{"Ceramic", "Keramik"}, cement{"Cement", "Zement"};
    const Text stone{"Natural stone", "Naturstein"};
    const Text field{"Field tile", "Grundfliese"}, plank{"Plank", "Diele"}, decor{"Decor", "Dekor"};
    const Text floor{"Floor", "Boden"}, wall{"Wall", "Wand"}, both{"Floor and wall", "Boden und Wand"};
    const Text bath{"Bathroom", "Bad"}, living{"Living area", "Wohnbereich"}, kitchen{"Kitchen", "Küche"};

    // clang-format off
    return {
        {11, Alvenna, "Aurelia", Looks::Marble, Sheen::Glossy, marble, porcelain, field, both, bath, 9, 79,
         {{600, 600}, {1200, 600}},
         {{{"Gold Vein", "Goldader"}, white, Colors(0xF5F2EC, 0xCFCAC2, 0xA8864E, 0xA39C92)},
          {{"Emerald", "Smaragd"}, green, Colors(0x12352D, 0x35695A, 0xD3E3D5, 0x7FAE9B)},
          {{"Midnight", "Mitternacht"}, black, Colors(0x18191C, 0x3A3B40, 0xE9E3D6, 0x9C968B)},
          {{"Blush", "Rosé"}, red, Colors(0xEBD3C8, 0xCFA092, 0x9A5C4E, 0xFBF3EC)}}},
        {12, Alvenna, "Brio", Looks::Terrazzo, Sheen::Satin, terrazzo, cement, field, floor, living, 12, 68,
         {{600, 600}, {300, 300}},
         {{{"Confetti", "Konfetti"}, white, Colors(0xEDE7DC, 0xCDB99C, 0xBC6644, 0x38504B)},
          {{"Sage", "Salbei"}, green, Colors(0xA5B5A2, 0xF1EEE4, 0x587162, 0xD2B586)},
          {{"Graphite", "Graphit"}, black, Colors(0x36383B, 0x85868A, 0xE8E4DB, 0xB08A5E)},
          {{"Coral", "Koralle"}, red, Colors(0xDBA794, 0xF6ECE1, 0xA4513D, 0x6B5B58)}}},
        {13, Alvenna, "Costa", Looks::Glaze, Sheen::Glossy, glazed, ceramic, field, wall, bath, 10, 92,
         {{100, 100}, {200, 50}},
         {{{"Lagoon", "Lagune"}, green, Colors(0x4F9E95, 0x17605F, 0xC5DDD0)},
          {{"Salt", "Salz"}, white, Colors(0xF6F3EB, 0xDAD4C5, 0xCDBFA8)},
          {{"Cobalt", "Kobalt"}, blue, Colors(0x3865A3, 0x142C5E, 0xA9BEDA)},
          {{"Terracotta", "Terrakotta"}, red, Colors(0xD28660, 0x9C472B, 0xEBC9A8)}}},
        {14, Alvenna, "Fiore", Looks::Ornament, Sheen::Matt, patterned, cement, decor, floor, kitchen, 16, 105,
         {{200, 200}},
         {{{"Azure", "Azur"}, blue, Colors(0xEFEADF, 0x86A9C0, 0x25466E, 0xCB9B4A)},
          {{"Charcoal", "Kohle"}, black, Colors(0xEBE8E1, 0xA3A19C, 0x2C2D30, 0x77756F)},
          {{"Olive", "Olive"}, green, Colors(0xEDE6D4, 0xA7B08C, 0x4B6350, 0xBF6B48)},
          {{"Saffron", "Safran"}, yellow, Colors(0xF1E9D8, 0xDDAE52, 0xB0573A, 0x3F5B5E)}}},
        {21, Norvik, "Bark", Looks::Wood, Sheen::Satin, wood, porcelain, plank, floor, living, 10, 59,
         {{1200, 200}, {900, 150}},
         {{{"Natural Oak", "Eiche natur"}, brown, Colors(0xD8B587, 0x946A3E)},
          {{"Walnut", "Nussbaum"}, brown, Colors(0x91653F, 0x40271A)},
          {{"Pale Ash", "Esche hell"}, beige, Colors(0xEBDDC6, 0xB59D7C)},
          {{"Driftwood", "Treibholz"}, grey, Colors(0xB3AB9F, 0x625A51)}}},
        {22, Norvik, "Dekke", Looks::Concrete, Sheen::Matt, concrete, porcelain, field, both, living, 10, 44,
         {{600, 600}, {600, 300}},
         {{{"Fog", "Nebel"}, grey, Colors(0xD0CFCB, 0x9C9B98)},
          {{"Anthracite", "Anthrazit"}, black, Colors(0x626467, 0x333538)},
          {{"Dune", "Düne"}, beige, Colors(0xE0D3BE, 0xB3A188)},
          {{"Clay", "Lehm"}, brown, Colors(0xC08E70, 0x8C5C45)}}},
        {23, Norvik, "Fjord", Looks::Glaze, Sheen::Glossy, glazed, ceramic, field, wall, kitchen, 8, 38,
         {{200, 100}, {300, 75}},
         {{{"Snow", "Schnee"}, white, Colors(0xF8F8F5, 0xE4E6E3, 0xFFFFFF)},
          {{"Spruce", "Fichte"}, green, Colors(0x33694F, 0x1A4433, 0x8FB39B)},
          {{"Glacier", "Gletscher"}, blue, Colors(0xB5D0D8, 0x86ADBC, 0xEAF2F2)},
          {{"Cloudberry", "Moltebeere"}, yellow, Colors(0xE6B652, 0xC88A2A, 0xF6E2AE)},
          {{"Heather", "Heide"}, red, Colors(0xE2B9B2, 0xC9938F, 0xF6E6DF)}}},
        {24, Norvik, "Klint", Looks::Marble, Sheen::Satin, marble, stone, field, both, bath, 12, 118,
         {{600, 300}, {400, 400}},
         {{{"Chalk", "Kreide"}, white, Colors(0xF0F0EE, 0xC1C4C7, 0x73787F, 0x9A9EA4)},
          {{"Storm", "Sturm"}, grey, Colors(0x6E7277, 0x4B4F55, 0xE6E6E3, 0xB9BBBC)},
          {{"Cream", "Creme"}, beige, Colors(0xE9DCC3, 0xCFBA96, 0xA5855A, 0xFAF4E6)}}},
        {25, Norvik, "Grus", Looks::Terrazzo, Sheen::Matt, terrazzo, porcelain, field, floor, bath, 10, 52,
         {{400, 400}, {800, 800}},
         {{{"Pebble", "Kiesel"}, grey, Colors(0xC3C2BE, 0xEFEEEA, 0x8B8B8A, 0x47484B)},
          {{"Shore", "Strand"}, beige, Colors(0xDED1BA, 0xF5EFE3, 0xB59B78, 0x7B6853)},
          {{"Deep Sea", "Tiefsee"}, blue, Colors(0x2F475C, 0x6F8FA6, 0xE6E8E4, 0x182632)}}},
    };
    // clang-format on
}

template <class Item>
const Item* Find(std::span<const Item> items, const QString& id) {
    // Text that is not a number converts to 0, which no item has as its id, so it ends in null
    // like an unknown id. The pointer leads into the table behind the span and stays valid after
    // the span is gone.
    const auto found = std::ranges::find(items, id.toInt(), &Item::Id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

QString Tile::OrderNumber() const {
    return Series->Name + " " + QString::number(Id);
}

Text Tile::Name() const {
    // Tile 1101 is "Aurelia Gold Vein" or "Aurelia Goldader". The size is not part of the name, so
    // tile 1105 has the same one; OrderNumber tells them apart.
    return {Series->Name + " " + Color->Name.English, Series->Name + " " + Color->Name.German};
}

QString Grout::OrderNumber() const {
    return Series + " " + QString::number(Id);
}

std::span<const Tile> Tiles() {
    // Must be built before `tiles`, whose entries point into it, and must not change afterwards,
    // since a growing vector would move what they point to.
    static const std::vector<TileSeries> allSeries = MakeSeries();
    static const std::vector<Tile> tiles = [] {
        std::vector<Tile> all;
        for (const TileSeries& series : allSeries) {
            // Numbers the colourways within each size: 1101 to 1104 are Aurelia at 600 by 600, and
            // 1105 to 1108 at 1200 by 600. A fifth colourway would take over 1105 and shift the
            // ids after it, while a size added at the end shifts none. A series has room for 100
            // tiles; the 101st of series 11 would be 1201, which belongs to series 12.
            int id = series.Id * 100;
            for (const Vec2 size : series.Sizes) {
                for (const Colorway& color : series.Colorways) all.push_back({++id, &series, &color, size});
            }
        }
        return all;
    }();
    return tiles;
}

std::span<const Grout> Grouts() {
    // Grout ids are written out, so reordering rows changes none of them. They are separate from
    // series ids: 21 is a grout here and the series Bark above.
    static const std::vector<Grout> grouts{
        {21, Alvenna, "Classic", {"Silver grey", "Silbergrau"}, Rgb(0xB9B8B4)},
        {22, Alvenna, "Classic", {"White", "Weiß"}, Rgb(0xF1EFEA)},
        {23, Alvenna, "Classic", {"Anthracite", "Anthrazit"}, Rgb(0x3A3B3E)},
        {24, Alvenna, "Terra", {"Sand", "Sand"}, Rgb(0xD4C1A0)},
        {25, Alvenna, "Terra", {"Umber", "Umbra"}, Rgb(0x6D5440)},
        {26, Norvik, "Tone", {"Brick", "Ziegel"}, Rgb(0xAE5B41)},
        {27, Norvik, "Tone", {"Ochre", "Ocker"}, Rgb(0xC59D4E)},
        {28, Norvik, "Tone", {"Petrol", "Petrol"}, Rgb(0x2F6670)},
    };
    return grouts;
}

const Tile* FindTile(const QString& id) {
    return Find(Tiles(), id);
}

const Grout* FindGrout(const QString& id) {
    return Find(Grouts(), id);
}

int BrandId(const QString& vendor) {
    // The comparison is exact, so a different capitalisation counts as an unknown vendor.
    if (vendor == Alvenna) return 1;
    return vendor == Norvik ? 2 : 0;
}

}  // namespace kavrel::demo
