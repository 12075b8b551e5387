/*
 * Feeds hand-written protobuf bytes to ParseMessage and checks that each value lands in the
 * expected field, which fixes the field numbers and types of the wire format. Field puts a tag and
 * a length before its content, Entry writes one key and value of a text map, and Hex supplies raw
 * bytes; nesting them builds nested messages. A tag is the field number times 8 plus the wire
 * type, so 0A is field 1 with a length and 1D is field 3 as a 32-bit float. The later tests cover
 * broken input and the lookup rules of text maps.
 */
#include <GroutProtocol.pb.h>
#include <SaniProtocol.pb.h>
#include <SeriesCollection.pb.h>
#include <TileProtocol.pb.h>
#include <gmock/gmock.h>

#include "protocol/MiscExtensions.h"
#include "protocol/ParseMessage.h"
#include "protocol/ProtocolErrors.h"
#include "support/Matchers.h"
#include "support/WireBytes.h"

namespace kavrel {
namespace {

using namespace MiscExtensions;
using namespace webprotocol;
using namespace test::Wire;
using testing::ElementsAre;

// Wraps a text map with the single key L, so a one-letter text can show which field it arrived in.
QByteArray Texts(const char* tag, const QByteArray& text) {
    return Field(tag, Entry("L", text));
}

TEST(Messages, TileList) {
    // Numbers are varints with the low seven bits first: AC02 is 44 + 2 * 128 = 300. From field 16
    // on a tag takes two bytes, as 8201 = 130 = 16 * 8 + 2. The floats are little-endian, and the
    // height, 300, in field 20 comes before the width, 600, in field 21.
    const QByteArray metadata = Hex("08 07  10 AC02") + Field("22", "Acme") + Field("2A", "T-1") + Texts("32", "s") +
                                Texts("42", "d") + Texts("52", "t") + Texts("72", "c") + Texts("7A", "m") +
                                Texts("8201", "u") + Texts("8A01", "e") + Texts("9201", "y") + Texts("9A01", "f") +
                                Hex("A501 00009643  AD01 00001644") + Hex("B001 05");  // field 22 is unknown
    const QByteArray pattern = Field("0A", Hex("08 01  10 5A")) + Hex("45 00004040");
    // The first object has only metadata, the second only dimensions and a pattern, so a missing
    // part can be checked as well.
    const auto list = ParseMessage<TileObjectsCollection>(
        Field("0A", Field("0A", metadata)) + Field("0A", Field("12", Hex("1D 00000041")) + Field("32", pattern)));

    ASSERT_EQ(list.objects_size(), 2);
    const auto& tile = list.objects(0).metadata();
    EXPECT_EQ(std::tuple(tile.brandid(), tile.objectid(), tile.brand(), tile.ordernumber()),
              std::tuple(7U, 300U, "Acme", "T-1"));
    EXPECT_EQ(std::pair(tile.formatwidth(), tile.formatheight()), std::pair(600.0F, 300.0F));
    // Joins one letter per field in the order of the accessors below. A swapped field number would
    // change the order, and a missing text would show as a question mark.
    QString texts;
    for (const auto& text : {tile.series(), tile.description(), tile.tiletype(), tile.color(), tile.material(),
                             tile.usagearea(), tile.destination(), tile.style(), tile.surface()}) {
        texts += FirstString(text).value_or("?");
    }
    EXPECT_EQ(texts, "sdtcmueyf");
    EXPECT_FALSE(list.objects(1).has_metadata());
    EXPECT_EQ(list.objects(1).dimensions().z(), 8);
    EXPECT_EQ(list.objects(1).tilemodule().elements(0).angle(), 90);
}

TEST(Messages, GroutSeriesAndList) {
    const auto series = ParseMessage<SeriesCollection>(Field("0A", Field("0A", "s1") + Hex("18 01"))).series(0);
    EXPECT_EQ(std::pair(series.id(), series.default_()), std::pair(std::string("s1"), true));

    // A negative int32 is sign-extended to 64 bits on the wire, so -2 takes ten bytes.
    const QByteArray metadata =
        Hex("08 FEFFFFFFFFFFFFFFFF01") + Field("12", "9") + Field("1A", "Acme") + Field("2A", "G");
    const auto grout = ParseMessage<GroutCollection>(Field("0A", Field("0A", metadata))).objects(0).metadata();
    EXPECT_EQ(std::tuple(grout.id(), grout.brandid(), grout.brand(), grout.ordernumber()),
              std::tuple(-2, "9", "Acme", "G"));
}

TEST(Messages, Material) {
    // The fields come out of numeric order on purpose of the format: a parser has to accept them
    // in any order.
    const auto material = ParseMessage<ProtocolMaterial>(Hex("75 00000040") + Field("42", "d") + Field("4A", "b") +
                                                         Field("52", "n") + Field("12", "GLASS") +
                                                         Field("0A", Hex("0D 00007F43  15 00004C42  1D 0000FF43")) +
                                                         Hex("1D 0000003F  25 0000803E  35 0000403F  38 01"));

    // The channels are 255, 51 and 510, divided by 255. The result is not clamped, so 510 gives 2,
    // and the alpha that was not sent is 0.
    EXPECT_EQ(ToColor(material.diffusecolor()), (Color{1, 0.2F, 2, 0}));
    EXPECT_EQ(std::tuple(material.preset(), material.diffusemap(), material.bumpmap(), material.normalmap()),
              std::tuple("GLASS", "d", "b", "n"));
    EXPECT_EQ(std::tuple(material.emissivity(), material.glossiness(), material.reflectivity(), material.transparency(),
                         material.ismetal()),
              std::tuple(2.0F, 0.5F, 0.25F, 0.75F, true));
}

TEST(Messages, SanitaryItem) {
    const QByteArray metadata = Field("0A", "12") + Hex("10 03  18 04") + Texts("2A", "n") + Field("32", "Acme") +
                                Texts("3A", "d") + Field("42", "S-1") + Texts("4A", "s") + Hex("50 05  58 06") +
                                Texts("62", "t") + Field("6A", "99") + Texts("72", "c") + Hex("78 0C");
    // The vector (1000, 2000, 3000), used both as the item's dimensions and as the pin's location.
    const QByteArray size = Hex("0D 00007A44  15 0000FA44  1D 00803B45");
    const QByteArray pin = Field("0A", size) + Field("12", Hex("0D 0000803F")) + Field("1A", Hex("1D 0000803F"));
    // The part refers to variation group 2, which is the id of the group that follows it. The
    // pin's last field, 20 03, is its connection type.
    const auto item = ParseMessage<SaniItem>(
        Field("0A", Field("0A", metadata) + Field("12", size) + Hex("1D 00805444  25 0000003F")) +
        Field("12", Hex("08 01  10 02  18 03")) + Field("1A", Hex("08 02  10 01  18 09")) +
        Field("22", pin + Hex("20 03")));

    const auto& data = item.objectdata();
    const auto& names = data.metadata();
    EXPECT_EQ(std::tuple(names.brandid(), names.seriesid(), names.objectid(), names.brand(), names.ordernumber(),
                         names.typeid_(), names.categorytype(), names.price()),
              std::tuple("12", 3U, 4U, "Acme", "S-1", 5U, 6, "99"));
    QString texts;
    for (const auto& text :
         {names.name(), names.description(), names.series(), names.typedescription(), names.subcategory()}) {
        texts += ConvertToString(text, "L");
    }
    EXPECT_EQ(texts, "ndstc");
    EXPECT_EQ(static_cast<int>(names.mountingtype()), 12) << "a kind from a newer service is kept";
    // Scaling divides by 1000, and the change of axes negates X and swaps Y with Z: (1000, 2000,
    // 3000) becomes (-1, 3, 2).
    EXPECT_EQ(ConvertCoordinateSystemWithScaling(ToVector3(data.dimensions())), Vec3(-1, 3, 2));
    // ScaleValue turns 850 into 0.85, while the pivot location is read as sent.
    EXPECT_EQ(std::pair(ScaleValue(data.mountingheight()), data.mountingpivotlocation()), std::pair(0.85F, 0.5F));

    const auto& part = item.objectpartgroups(0);
    EXPECT_EQ(std::tuple(part.id(), part.variationgroupid(), part.materialid()), std::tuple(1, 2, 3));
    const auto& group = item.variationgroups(0);
    EXPECT_EQ(std::tuple(group.id(), group.type(), group.defaultvariationid()),
              std::tuple(2, VariationGroup::GEOMETRY, 9));
    const auto& socket = item.pins(0);
    EXPECT_EQ(std::tuple(socket.location().y(), socket.ortx().x(), socket.ortz().z(), socket.connectionpointtype()),
              std::tuple(2000.0F, 1.0F, 1.0F, SaniConnectionPin::VARIATION_SOCKET));
}

TEST(Messages, GeometryArraysArePackedOrNot) {
    // Field 1 packs its two floats behind one tag and length, while field 2 repeats its tag before
    // each float. Both forms must fill the array alike. The indices are packed varints of
    // different sizes, and the last six arrays hold one unpacked value each.
    const QByteArray bytes = Field("0A", Hex("0000803F 00000040")) + Hex("15 0000803F  15 00000040") +
                             Field("22", Hex("00 01 AC02")) +
                             Hex("1D 00004040  2D 00008040  35 0000A040  3D 0000C040  45 0000E040  4D 00000041");
    const auto mesh = ParseMessage<GeometryGroup>(Field("12", bytes)).geometries(0);

    EXPECT_THAT(mesh.coordx(), ElementsAre(1, 2));
    EXPECT_THAT(mesh.coordy(), ElementsAre(1, 2));
    EXPECT_THAT(mesh.indices(), ElementsAre(0, 1, 300));
    EXPECT_THAT((std::array{mesh.coordz(0), mesh.texcoordx(0), mesh.texcoordy(0), mesh.normalx(0), mesh.normaly(0),
                            mesh.normalz(0)}),
                ElementsAre(3, 4, 5, 6, 7, 8));
}

TEST(Messages, BrokenBytesFailAndNoBytesAreAnEmptyMessage) {
    // In turn: a length beyond the end, a varint that does not end within ten bytes, field number
    // 0, the undefined wire type 7, and an inner length that overruns its own message.
    for (const char* broken : {"0A 05 0A", "0A FFFFFFFFFFFFFFFFFFFF", "00", "0F 01", "0A 02 0A 05"}) {
        EXPECT_THROW(ParseMessage<SeriesCollection>(Hex(broken)), FormatError) << broken;
    }
    EXPECT_EQ(ParseMessage<SeriesCollection>(QByteArray()).series_size(), 0);
}

TEST(TextMaps, KeepWireOrderAndTheLaterOfTwoValues) {
    // The repeated key keeps its first place but takes the later value, so the first string is the
    // new German text and not the English one.
    const auto texts = ParseMessage<ProtocolStringContainer>(Entry("German", "alt") + Entry("English", "White") +
                                                             Entry("German", "Weiß"));
    EXPECT_EQ(FirstString(texts), "Weiß");
    EXPECT_EQ(ConvertToString(texts, "German"), "Weiß");
    // A missing language falls back to English, not to the first entry, which would be the German
    // text.
    EXPECT_EQ(ConvertToString(texts, "French"), "White");
    // Keys that are not UTF-8 compare as bytes, so two of them stay apart.
    EXPECT_EQ(FirstString(ParseMessage<ProtocolStringContainer>(Entry("\xC0", "first") + Entry("\xC1", "second"))),
              "first");

    // With neither the wanted language nor English there is nothing to fall back to, and the
    // lookup throws.
    EXPECT_THROW(ConvertToString(ParseMessage<ProtocolStringContainer>(Entry("French", "Blanc")), "German"),
                 KeyNotFoundError);
    EXPECT_EQ(FirstString({}), std::nullopt);
}

}  // namespace
}  // namespace kavrel
