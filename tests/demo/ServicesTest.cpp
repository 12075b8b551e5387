/*
 * Checks the demo services from outside, over HTTP, the way a client moves through them: from a
 * list or a printed QR card to ids, and from the ids to previews, geometry, materials and
 * textures. The later requests are built from earlier replies, so a broken link between two
 * services fails here even if both answer. The session tests set the fixture's SessionAge instead
 * of waiting. The upload tests build binary envelopes, good and bad, and look at the reply and at
 * the data folder.
 */
#include <set>

#include <QDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>

#include <GroutProtocol.pb.h>
#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>
#include <SeriesCollection.pb.h>
#include <TileProtocol.pb.h>

#include "demo/ServicesFixture.h"
#include "platform/Images.h"
#include "platform/QrDecoder.h"
#include "protocol/MiscExtensions.h"
#include "protocol/ParseMessage.h"
#include "support/LogCapture.h"

namespace kavrel::test {
namespace {

using namespace webprotocol;
using testing::Contains;

const QString Catalogue = QStringLiteral("/catalogue/ar/");

/// A path segment of the catalogue service.
QString Segment(const std::string& text) {
    // Base64 keeps names and ids in one form: "Alvenna" becomes "/QWx2ZW5uYQ==".
    return "/" + QByteArray::fromStdString(text).toBase64();
}

QString Segment(std::int64_t id) {
    // The number is written in decimal first and then encoded as text, so 21 becomes "/MjE=" and
    // not the Base64 of its bytes.
    return Segment(std::to_string(id));
}

class DemoServices : public ServicesFixture {
protected:
    HttpRequest Authorized() {
        // The credential is asked from this fixture's own services, so the header fits no other
        // instance.
        return {.Headers = {{"Authorization", "Basic " + Services->Credential().toUtf8().toBase64()}}};
    }

    Json TileInformation(const QString& qrText) {
        // The text of a QR code is an address itself; unencoded, its own reserved characters could
        // be read as part of this query.
        return JsonBody("/quentar/GetBasketObjectInfo?id=" + QUrl::toPercentEncoding(qrText));
    }

    // The name of the form part is a parameter so that a test can send a good envelope under a
    // name the service does not expect.
    HttpResponse Upload(const QByteArray& envelope, const QString& part = "measurementData") {
        return Get("/mobile/SetAarMeasureJson",
                   {.Form = {{part, "measurementData.dat", "application/octet-stream", envelope}}});
    }
};

TEST_F(DemoServices, ListTilesInTheAskedLanguageWithPreviews) {
    // Both sets span the two vendors, so an id that appears under both fails at the insertion
    // below.
    std::set<unsigned> ids;
    std::set<QString> styles;
    for (const std::string vendor : {"Alvenna", "Norvik"}) {
        const auto list = ParseMessage<TileObjectsCollection>(
            Body(Catalogue + "objectlist/tiles" + Segment(vendor) + "/LTE=/German"));
        for (const TileObjectData& tile : list.objects()) {
            EXPECT_TRUE(ids.insert(tile.metadata().objectid()).second);
            styles.insert(MiscExtensions::FirstString(tile.metadata().style()).value_or(""));
            // The last segment is the edge length asked for, in pixels: 24 has to give an image of
            // 24 x 24.
            const QString preview = "preview/tiles" + Segment(vendor) + Segment(tile.metadata().objectid()) + "/24";
            EXPECT_EQ(Images::Decode(Body(Catalogue + preview)).size(), QSize(24, 24));
        }
    }
    EXPECT_GE(ids.size(), 60U);
    // The German words show that the language at the end of the path is used; further styles are
    // allowed.
    EXPECT_THAT(styles, testing::IsSupersetOf({"Marmor", "Terrazzo", "Holz", "Beton", "Glasiert"}));
    EXPECT_EQ(Get(Catalogue + "objectlist/tiles" + Segment("Nobody") + "/LTE=/German").StatusCode, 404);
}

TEST_F(DemoServices, ListGroutsBySeries) {
    std::vector<int> ids;
    for (const std::string vendor : {"Alvenna", "Norvik"}) {
        const auto all =
            ParseMessage<SeriesCollection>(Body(Catalogue + "series/grouts" + Segment(vendor) + "/English"));
        // Grouts are listed by series, so the ids of the first reply lead to the lists of the
        // second.
        for (const SeriesData& series : all.series()) {
            const auto list = ParseMessage<GroutCollection>(
                Body(Catalogue + "objectlist/grouts" + Segment(vendor) + Segment(series.id()) + "/English"));
            for (const GroutData& grout : list.objects()) {
                ids.push_back(grout.metadata().id());
                const QImage preview =
                    Images::Decode(Body(Catalogue + "preview/grouts" + Segment(vendor) + Segment(ids.back()) + "/32"));
                // The pixel in the middle of the 32 pixel preview stands for the grout's colour;
                // its red may be off by up to 20 of 255.
                EXPECT_NEAR(preview.pixelColor(16, 16).red(), grout.color().x(), 20);
            }
        }
    }
    // Eight grouts over both vendors together, with 21 among them once; the rendering tests below
    // rely on that id.
    EXPECT_THAT(ids, testing::AllOf(testing::SizeIs(8), Contains(21).Times(1)));
}

TEST_F(DemoServices, LeadFromTheObjectListToScrambledTextures) {
    const QString vendor = Segment("Ostrane");
    const auto list =
        ParseMessage<SaniObjectsCollection>(Body(Catalogue + "objectlist/roomobjects" + vendor + "/LTE=/English"));
    // Vendor and object id together name an object, and the same pair of segments serves the
    // preview and the item.
    const QString object = vendor + Segment(list.objects().at(0).objectdata().metadata().objectid());
    EXPECT_EQ(Images::Decode(Body(Catalogue + "preview/roomobjects" + object + "/32")).width(), 32);

    int textures = 0;
    const auto item = ParseMessage<SaniItem>(Body(Catalogue + "item/roomobjects" + object));
    for (const ObjectPartGroup& part : item.objectpartgroups()) {
        // Geometry and material are asked by vendor and id, but a texture by the name of its map
        // alone, without the vendor.
        const QByteArray geometry = Body(Catalogue + "geometry/roomobjects" + vendor + Segment(part.id()));
        EXPECT_GT(ParseMessage<GeometryGroup>(geometry).geometries_size(), 0);
        const auto material = ParseMessage<ProtocolMaterial>(
            Body(Catalogue + "material/roomobjects" + vendor + Segment(part.materialid())));
        // A part may have a plain material; the count after the loop makes sure that at least one
        // texture was really checked.
        if (material.diffusemap().empty()) continue;
        QByteArray texture = Body(Catalogue + "texture/roomobjects" + Segment(material.diffusemap()));
        // The texture arrives encrypted with the key that the fixture gave to the services, so it
        // has to be decrypted before it is an image.
        EXPECT_NO_THROW(Images::Decode(ImageEncryption::Decrypt(texture, TextureKey)));
        ++textures;
    }
    EXPECT_GT(textures, 0);
}

TEST_F(DemoServices, LeadFromTheTileCardToItsTextures) {
    // A card that cannot be read gives an empty text, and the assertion below then stops the test.
    const Json tile = TileInformation(QrDecoder::DecodeGrey(Services->TileCard().Image).value_or(""));
    ASSERT_EQ(tile["ObjectAvailable"], true);
    EXPECT_EQ(tile["Size"], "600x600x9");
    EXPECT_NO_THROW(Images::Decode(Body(tile["PreviewUrl"].get<QString>())));

    // The reply is a bare hash for this pair of tile and grout. It leads to the descriptor, whose
    // map entries are hashes again, for the images.
    const QString hash = Body("/api/tileid/" + tile["ObjectID"].get<QString>() + "/groutid/21", Authorized());
    const Json descriptor = JsonBody("/api/info/" + hash, Authorized());
    // The texture spans three tiles: 600 in Size is 0.6 here, so the width is 1.8.
    EXPECT_NEAR(descriptor["size_x"].get<double>(), 3 * 0.6, 1e-6);
    EXPECT_EQ(descriptor["templateName"], "TILE_GLOSSY");
    for (const char* map : {"diffuse", "normal_map", "reflection_map"}) {
        EXPECT_EQ(Images::Decode(Body("/api/hash/" + descriptor[map].get<QString>(), Authorized())).width(), 1024);
    }

    // An unknown tile is still a successful reply that says so, since JsonBody expects success,
    // while an unknown grout is a 404.
    EXPECT_EQ(TileInformation("https://app.kavrel.example/sku/t:7")["ObjectAvailable"], false);
    EXPECT_EQ(Get("/api/tileid/1101/groutid/7", Authorized()).StatusCode, 404);
}

TEST_F(DemoServices, RenderOnlyForTheCredentialOfThisStart) {
    // A second instance in the same process has a credential of its own, so the header of the
    // first one must not open it.
    const demo::DemoServices other({.Port = 0, .StagingPort = 0});
    for (const char* path : {"/api/tileid/1101/groutid/21", "/api/info/1101-21", "/api/hash/1101-21-diffuse"}) {
        EXPECT_EQ(Get(path).StatusCode, 401);
        EXPECT_EQ(Get(other.Origin() + path, Authorized()).StatusCode, 401);
    }
}

TEST_F(DemoServices, LeadFromTheProjectListAndCardToEveryFile) {
    QStringList ids;
    for (QXmlStreamReader xml(Body("/projects/list.xml")); !xml.atEnd();) {
        // readElementText moves the reader to the end of the element, so the loop needs no step of
        // its own. Malformed XML also ends it, as atEnd is true after an error.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"id") ids << xml.readElementText();
    }
    ASSERT_EQ(ids.size(), 3);
    const QString& id = ids.front();
    // An unreadable card gives an empty optional, which equals no text, so that fails here too.
    EXPECT_EQ(QrDecoder::DecodeGrey(Services->ProjectCard().Image), "https://app.kavrel.example/ar?id=" + id);

    const Json project = JsonBody("/quentar/GetProjectARData?id=" + id);
    const demo::Print plan = Services->TablePlan();
    EXPECT_EQ(project["RecognitionImagePhysicalSize"].get<float>(), plan.Width);
    const QImage served = Images::Decode(Body(project["LinkProjectPlanImage"].get<QString>()));
    // The served plan may be smaller than the printed one but must have its proportions: for a
    // plan of 1000 x 500, a picture of 500 x 250 scales to the same size, while 500 x 300 gives
    // 833 x 500 and fails.
    EXPECT_EQ(served.size().scaled(plan.Image.size(), Qt::KeepAspectRatio), plan.Image.size());
    // A binary glTF file begins with these four letters.
    EXPECT_TRUE(Body(project["LinkProjectModel3D"].get<QString>()).startsWith("glTF"));
    EXPECT_TRUE(JsonBody(project["LinkProjectJsonModel3D"].get<QString>()).is_object());
    EXPECT_NO_THROW(Images::Decode(Body("/quentar/GetProjectARPreview/" + id)));
    EXPECT_TRUE(Body("/projects/page/" + id).contains(project["ProjectName"].get<QString>().toUtf8()));
    EXPECT_EQ(Get("/quentar/GetProjectARData?id=0").StatusCode, 404);
}

TEST_F(DemoServices, ChangeTheSessionsFloorEveryTenSeconds) {
    using namespace std::chrono_literals;
    const QString code = QrDecoder::DecodeColour(Services->SessionCard().Image).value_or("");
    // Takes what follows the address on the card, which is the session's id.
    const QString session = "/session/v1/" + code.section("https://app.kavrel.example/qr?s=", 1);
    // Both lambdas send a new request at each call, so they show the floor and the stamp at the
    // current SessionAge.
    const auto floor = [&] { return JsonBody(session)["Presentation"]["Objects"][0]["Items"]; };
    const auto timestamp = [&] { return Body(session + "/timestamp").toLongLong(); };

    // Goes through seven floors, with starts from 0 to 60 seconds.
    for (auto start = 0s; start < 70s; start += 10s) {
        SessionAge = start;
        const Json items = floor();
        const qint64 stamp = timestamp();
        // The first item is the tile and the second the grout. The image hash is not needed; Body
        // only checks that the pair can be rendered.
        Body(QString("/api/tileid/%1/groutid/%2")
                 .arg(items[0]["ItemId"].get<QString>(), items[1]["ItemId"].get<QString>()),
             Authorized());
        // The last millisecond of a step still shows the same floor: from 20 s on, 29.999 s
        // changes nothing and 30 s does.
        SessionAge = start + 9999ms;
        EXPECT_EQ(std::pair(floor(), timestamp()), std::pair(items, stamp));
        SessionAge = start + 10s;
        // Only neighbouring floors have to differ, whereas the timestamp has to rise at every
        // change.
        EXPECT_NE(floor(), items);
        EXPECT_GT(timestamp(), stamp);
    }
    // A different last segment is accepted as long as the session is known.
    Body(session + "/another-session");
    EXPECT_EQ(Get("/session/v1/unknown/timestamp").StatusCode, 404);
}

// Made with gzip(1) from the Base64 of `Room`, of "{}", and from the text "?!?!".
const QByteArray Room = R"({"formatId": "2958f6b6-d611-433d-811d-828325c74b21", "walls": [], "apertures": []})";
const QByteArray PackedRoom = QByteArray::fromBase64(
    "H4sIAAAAAAAAAw3M0Q6CIBQA0F8yc735UAQL5oVh1ohHwty96lNsCl9f5wPOmNUajiq9XK88kyfJZDbDo/HkUeNh1sT3brAFapvM"
    "le+eVQ3QVICepEuPQBw7dsZYi2+4ARq8BHffJrmKzTtVRaeWd/6/IsWPbdsfYA+SuHAAAAA=");
// Well packed and valid JSON, but without the fields of a room, so only a check of the content can
// refuse it.
const QByteArray PackedEmptyObject = QByteArray::fromBase64("H4sIAAAAAAAAA0s1NrAFAAb5v4wEAAAA");
// Unpacks to the four characters that its envelope announces, but neither of them belongs to the
// Base64 alphabet.
const QByteArray PackedPunctuation = QByteArray::fromBase64("H4sIAAAAAAAAA7NXtFcEAF4hNKQEAAAA");
// Counts the Base64 text and not the JSON: 82 bytes make 28 groups of 4 characters.
constexpr int RoomLength = 112;

// An envelope is the length of the unpacked text as four little-endian bytes, then the gzip data;
// 112 is written as 70 00 00 00. The length is passed in and not computed, so that a test can give
// a wrong one.
QByteArray Envelope(qint32 length, const QByteArray& packed) {
    QByteArray prefix(sizeof length, '\0');
    qToLittleEndian(length, prefix.data());
    return prefix + packed;
}

TEST_F(DemoServices, SaveAnUploadedRoomUnderItsPin) {
    const LogCapture log;
    // A reply without a pin makes at() throw, which fails the test before any file is looked for.
    const auto pin = Json::parse(Upload(Envelope(RoomLength, PackedRoom)).Body.toStdString()).at("pin").get<QString>();

    QFile saved(Paths.PersistentData + "/uploads/" + pin + ".json");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the JSON itself, byte for byte, with both the gzip and the Base64 layer
    // removed.
    EXPECT_EQ(saved.readAll(), Room);
    EXPECT_TRUE(log.Contains(saved.fileName()));
}

TEST_F(DemoServices, RefuseABadEnvelope) {
    // In order: shorter than the length field, no length field, a negative length, one too small,
    // one too large, cut-off gzip data, a byte after its end, Base64 that is not packed, packed
    // text that is not Base64, and JSON that is no room.
    for (const QByteArray& envelope :
         {QByteArray("ab"), PackedRoom, Envelope(-1, PackedRoom), Envelope(RoomLength - 1, PackedRoom),
          Envelope(RoomLength + 1, PackedRoom), Envelope(RoomLength, PackedRoom.chopped(2)),
          Envelope(RoomLength, PackedRoom + "x"), Envelope(RoomLength, Room.toBase64()), Envelope(4, PackedPunctuation),
          Envelope(4, PackedEmptyObject)}) {
        EXPECT_EQ(Upload(envelope).StatusCode, 400) << envelope.toHex().toStdString();
    }
    EXPECT_EQ(Upload(Envelope(RoomLength, PackedRoom), "otherPart").StatusCode, 400);
    // A refused upload leaves no trace, not even an empty folder for uploads.
    EXPECT_TRUE(QDir(Paths.PersistentData).isEmpty());
}

TEST_F(DemoServices, GiveNoPinForARoomThatCannotBeSaved) {
    const LogCapture log;
    // Puts a file where the folder for uploads should be, so that the room cannot be written. The
    // envelope is good, hence 500 and not 400.
    ASSERT_TRUE(QFile(Paths.PersistentData + "/uploads").open(QIODevice::WriteOnly));
    EXPECT_EQ(Upload(Envelope(RoomLength, PackedRoom)).StatusCode, 500);
}

}  // namespace
}  // namespace kavrel::test
