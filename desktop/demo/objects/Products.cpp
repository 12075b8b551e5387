/*
 * Holds the fixed table of products and joins each with the function that builds its model. The
 * catalogue and its records read the table through Products and ProductOf, and Assemble adds the
 * tap that a row names. The order of the rows has meaning: lists follow it, and group numbers are
 * taken from the first row that matches. The shared texts are defined above the table because its
 * rows copy them while the program starts, in order of definition.
 */
#include "demo/objects/Products.h"

#include <algorithm>

#include "demo/objects/Fixtures.h"

namespace kavrel::demo {
namespace {

using webprotocol::SaniMetadata;

// Each text holds the English word, then the German one. SanitaryRecords compares the English
// words of types and subcategories to group products, so two groups need different words there.
// Basins, for example, puts the wall basin and the vanity unit into one type although their
// vendors differ.
const Text Basins{"Washbasin", "Waschtisch"};
const Text Toilets{"Toilet", "WC"};
const Text Bidets{"Bidet", "Bidet"};
const Text Baths{"Bath", "Badewanne"};
const Text Taps{"Tap", "Armatur"};
const Text Mirrors{"Mirror", "Spiegel"};
const Text Showers{"Shower", "Dusche"};
const Text Cabinets{"Cabinet", "Schrank"};
const Text Radiators{"Radiator", "Heizkörper"};
// From here on the texts are subcategories, a coarser grouping than the types above.
const Text Ceramics{"Ceramics", "Keramik"};
const Text Fittings{"Fittings", "Ausstattung"};
const Text Furniture{"Furniture", "Möbel"};

// Prices all have three digits, because the app orders them as texts.
// clang-format off
const Product Range[] = {
    {ProductId::WallBasin, "Lumera", "Aria", {"Aria washbasin", "Aria Waschtisch"},
     {"60 cm, with tap and trap", "60 cm, mit Armatur und Siphon"}, Basins, Ceramics, "389",
     Fixtures::WallBasin, SaniMetadata::Wall, 0.85F, ProductId::LeverTap, {0, 0.85F, 0.06F}},
    {ProductId::FloorToilet, "Lumera", "Aria", {"Aria toilet", "Aria Stand-WC"},
     {"Floor-standing, with cistern", "Bodenstehend, mit Spülkasten"}, Toilets, Ceramics, "549",
     Fixtures::FloorToilet, SaniMetadata::FloorWall},
    {ProductId::WallToilet, "Lumera", "Nuvo", {"Nuvo wall toilet", "Nuvo Wand-WC"},
     {"Rimless, with flush plate", "Spülrandlos, mit Drückerplatte"}, Toilets, Ceramics, "479",
     Fixtures::WallToilet, SaniMetadata::Wall, 0.4F},
    {ProductId::Bidet, "Lumera", "Nuvo", {"Nuvo bidet", "Nuvo Bidet"},
     {"Wall-hung, with tap", "Wandhängend, mit Armatur"}, Bidets, Ceramics, "329",
     Fixtures::Bidet, SaniMetadata::Bidet, 0.4F, ProductId::LeverTap, {0, 0.4F, 0.075F}},
    {ProductId::Bath, "Lumera", "Nuvo", {"Nuvo bath", "Nuvo Badewanne"},
     {"Freestanding, 170 × 80 cm", "Freistehend, 170 × 80 cm"}, Baths, Ceramics, "989",
     Fixtures::Bath, SaniMetadata::Floor},
    {ProductId::LeverTap, "Lumera", "Aria", {"Aria tap", "Aria Armatur"},
     {"Single lever, chrome", "Einhebelmischer, Chrom"}, Taps, Fittings, "129",
     Fixtures::LeverTap, SaniMetadata::WashBasin},
    {ProductId::Vanity, "Ostrane", "Holm", {"Holm vanity unit", "Holm Waschplatz"},
     {"Oak, 100 cm, with bowl", "Eiche, 100 cm, mit Schale"}, Basins, Furniture, "949",
     Fixtures::Vanity, SaniMetadata::Wall, 0.75F, ProductId::SwanNeckTap, {0, 0.75F, 0.07F}},
    {ProductId::RoundMirror, "Ostrane", "Sol", {"Sol mirror", "Sol Spiegel"},
     {"Lit, 80 cm, brass frame", "Beleuchtet, 80 cm, Messingrahmen"}, Mirrors, Furniture, "299",
     Fixtures::RoundMirror, SaniMetadata::Wall, 1.58F},
    {ProductId::Shower, "Ostrane", "Linje", {"Linje shower screen", "Linje Duschwand"},
     {"With slate tray and rain shower", "Mit Schieferwanne und Regenbrause"}, Showers, Fittings, "899",
     Fixtures::Shower, SaniMetadata::FloorWall},
    {ProductId::TallCabinet, "Ostrane", "Holm", {"Holm cabinet", "Holm Hochschrank"},
     {"Oak and sage, 170 cm", "Eiche und Salbei, 170 cm"}, Cabinets, Furniture, "459",
     Fixtures::TallCabinet, SaniMetadata::Floor},
    {ProductId::TowelRadiator, "Ostrane", "Linje", {"Linje radiator", "Linje Badheizkörper"},
     {"Graphite, 50 × 120 cm", "Graphit, 50 × 120 cm"}, Radiators, Fittings, "249",
     Fixtures::TowelRadiator, SaniMetadata::Wall, 0.4F},
    {ProductId::SwanNeckTap, "Ostrane", "Sol", {"Sol tap", "Sol Armatur"},
     {"Tall spout, brushed brass", "Hoher Auslauf, Messing gebürstet"}, Taps, Fittings, "189",
     Fixtures::SwanNeckTap, SaniMetadata::WashBasin},
    {ProductId::MirrorCabinet, "Ostrane", "Holm", {"Holm mirror cabinet", "Holm Spiegelschrank"},
     {"Oak, 70 cm, with lamp", "Eiche, 70 cm, mit Leuchte"}, Mirrors, Furniture, "369",
     Fixtures::MirrorCabinet, SaniMetadata::Wall, 1.2F},
};
// clang-format on

}  // namespace

Model Product::Assemble() const {
    // Build gives the object alone. The records use it directly for the parts, since the tap is a
    // product of its own, and use Assemble for the bounding box.
    Model model = Build();
    // The tap is modelled around its own origin, so placing it at the hole is enough: the wall
    // basin's goes to (0, 0.85, 0.06), on the rim behind the bowl. None has no row in the table,
    // so it has to be ruled out before ProductOf.
    if (Tap != ProductId::None) model.Add(ProductOf(Tap).Build(), {TapHole});
    return model;
}

std::span<const Product> Products() {
    // The table lasts as long as the program, so spans, references and pointers into it may be
    // kept.
    return Range;
}

const Product& ProductOf(ProductId id) {
    // The id must have a row, because the result of the search is dereferenced without a test. An
    // id that comes from a request goes through the catalogue's Find instead, which can answer
    // that there is none.
    return *std::ranges::find(Range, id, &Product::Id);
}

}  // namespace kavrel::demo
