/*
 * Checks the providers that load tiles, grouts and room objects from the backend as protobuf
 * messages. The helpers build messages and register them with a fake HTTP client under the exact
 * address a provider should ask for, so a wrongly built address finds no such reply. A provider
 * then fetches the lists of its vendors, joins and sorts them, and the tests compare names, order
 * and the values derived for each item. Broken replies, bad bytes and a provider that is gone
 * before its replies arrive are covered as well.
 */
#include <GroutProtocol.pb.h>
#include <SaniProtocol.pb.h>
#include <SeriesCollection.pb.h>
#include <TileProtocol.pb.h>
#include <gmock/gmock.h>

#include "catalogue/TestItems.h"
#include "catalogue/providers/ARPlaceDirectoryBrowserProvider.h"
#include "catalogue/providers/GroutDirectoryBrowserProvider.h"
#include "catalogue/providers/TileDirectoryBrowserProvider.h"
#include "core/net/NetworkException.h"
#include "support/Await.h"
#include "support/FakeHttpClient.h"
#include "support/WireBytes.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;

// "Acme" is QWNtZQ==, "Bolt" is Qm9sdA==, "-1" is LTE= and "42" is NDI=.
const QString AcmeTiles = "http://c/ar/objectlist/tiles/QWNtZQ==/LTE=/German";
const QString BoltTiles = "http://c/ar/objectlist/tiles/Qm9sdA==/LTE=/German";
const QString AcmeObjects = "http://c/ar/objectlist/roomobjects/QWNtZQ==/LTE=/German";

// Adds an entry without looking for the same language, and the order of the calls is the order in
// the message, which some of the tests depend on.
void Say(ProtocolStringContainer* texts, const char* language, const std::string& text) {
    auto* entry = texts->add_strings();
    entry->set_key(language);
    entry->set_value(text);
}

// The returned record belongs to the list, so it may be filled in further but must not outlive it.
webprotocol::TileMetadata& AddTile(webprotocol::TileObjectsCollection& list, unsigned id, const char* orderNumber) {
    webprotocol::TileMetadata& record = *list.add_objects()->mutable_metadata();
    record.set_objectid(id);
    record.set_ordernumber(orderNumber);
    return record;
}

// Each of the five texts gets the same English wording, so a test has to add an entry of its own
// where it wants one of them to differ.
webprotocol::SaniMetadata& AddObject(webprotocol::SaniObjectsCollection& list, const char* name, const char* price) {
    webprotocol::SaniMetadata& record = *list.add_objects()->mutable_objectdata()->mutable_metadata();
    record.set_price(price);
    for (auto* texts : {record.mutable_name(), record.mutable_description(), record.mutable_series(),
                        record.mutable_subcategory(), record.mutable_typedescription()}) {
        Say(texts, "English", name);
    }
    return record;
}

class RemoteProvidersTest : public testing::Test {
protected:
    RemoteProvidersTest() { general.ARTileQRCodePrefix = "P"; }

    template <class Provider>
    Provider Make(const QStringList& vendors) {
        // The object is built directly in the caller's variable, so a provider needs no copy or
        // move constructor for this.
        return Provider(http, german, general, {.BackendUrl = "http://c/ar/", .AllowedVendors = vendors});
    }

    void Reply(const QString& url, const google::protobuf::MessageLite& message) {
        http.Reply(url, QByteArray::fromStdString(message.SerializeAsString()));
    }

    FakeHttpClient http;
    Localization german{QLocale(QLocale::German)};
    GeneralSettings general;
};

TEST_F(RemoteProvidersTest, ListsTheTilesOfAllVendorsInCollationOrder) {
    // Even under the C locale "a1" has to come before "A1", where plain byte order would put the
    // capital first.
    const CurrentLocale locale("C");
    webprotocol::TileObjectsCollection acme;
    webprotocol::TileObjectsCollection bolt;
    AddTile(acme, 1, "B2");
    webprotocol::TileMetadata& record = AddTile(acme, 42, "a1");
    record.set_brand("Acme Ltd");
    record.set_formatwidth(600);
    record.set_formatheight(300);
    // French is added first and the expected colour is "Blanc": a tile takes the first text and
    // does not look for German, unlike the object names further down.
    Say(record.mutable_color(), "French", "Blanc");
    Say(record.mutable_color(), "German", "Weiß");
    acme.mutable_objects(1)->mutable_dimensions()->set_z(8);
    AddTile(bolt, 2, "B2");
    AddTile(bolt, 3, "A1");
    Reply(AcmeTiles, acme);
    Reply(BoltTiles, bolt);

    auto provider = Make<TileDirectoryBrowserProvider>({"Acme", "Bolt"});
    const ItemList items = Await(provider.GetItems());

    ASSERT_THAT(Names(items), ElementsAre("a1", "A1", "B2", "B2"));
    // Both vendors have a B2. Equal names keep the order of the vendors, so the one from Acme,
    // with id 1, comes first.
    EXPECT_EQ(items[2]->Metadata().Id, "1");
    EXPECT_EQ(http.Requests.front().Timeout, Seconds(10));
    const auto& tile = dynamic_cast<const TileInfo&>(*items[0]);
    EXPECT_EQ(tile.PreviewUrl(), "http://c/ar/preview/tiles/QWNtZQ==/NDI=/128");
    EXPECT_EQ(tile.ItemQrCodeSource(), "https://P/t:42");
    EXPECT_EQ(tile.TextLine2(), "Acme Ltd");
    // Width and height come from the format fields and the thickness from the z of the dimensions,
    // which are set in different parts of the message.
    EXPECT_EQ(tile.Metadata().TileSize, glm::vec3(600, 300, 8));
    EXPECT_EQ(tile.Metadata().Color, "Blanc");
    // A text without any entry becomes no value, which differs from an empty string.
    EXPECT_EQ(tile.Metadata().Style, std::nullopt);

    const ShareContent shared = Await(provider.GetShareObject(Tile("7"), [](float) {}));
    EXPECT_EQ(shared.Subject, "7");
    EXPECT_EQ(shared.Url, "https://P/t:7");
}

TEST_F(RemoteProvidersTest, OneBadReplyFailsTheWholeList) {
    webprotocol::TileObjectsCollection tiles;
    AddTile(tiles, 1, "A");
    Reply(AcmeTiles, tiles);
    auto provider = Make<TileDirectoryBrowserProvider>({"Acme", "Bolt"});

    http.Fail(BoltTiles, 503);
    // Acme has answered properly, yet the failure for Bolt must surface instead of a shorter list.
    EXPECT_THAT([&] { Await(provider.GetItems()); }, testing::ThrowsMessage<NetworkException>(testing::StrEq("")));
    const QByteArray whole = QByteArray::fromStdString(tiles.SerializeAsString());
    // In turn: a web page, a message cut by one byte, a stray zero after a complete message, and a
    // well-framed object whose content cannot be parsed.
    for (const QByteArray& body : {QByteArray("<html>"), whole.chopped(1), whole + '\0', QByteArray("\x0a\x01\xff")}) {
        http.Reply(BoltTiles, body);
        EXPECT_THROW(Await(provider.GetItems()), FormatError) << body.toHex().constData();
    }
    // A field that a newer service adds is no fault.
    http.Reply(BoltTiles, "\x10\x07" + whole);
    // One tile from each vendor, with the unknown field at the start of the second reply skipped.
    EXPECT_EQ(Await(provider.GetItems()).size(), 2);
    // An object without metadata parses as protobuf but is still refused, since there is nothing
    // to make an item from.
    tiles.add_objects();
    Reply(BoltTiles, tiles);
    EXPECT_THROW(Await(provider.GetItems()), FormatError);
}

TEST_F(RemoteProvidersTest, ATextThatIsNotUtf8LosesOnlyItsBadBytes) {
    using namespace Wire;
    const QString bad = QChar(QChar::ReplacementCharacter);
    // The order number and the series are read; the price and the description's language are not.
    const QByteArray first = Hex("10 01") + Field("2A", "A\xFF") + Field("32", Entry("English", "S\xE2\x82")) +
                             Field("42", Entry("\xC0", "d")) + Field("4A", "9\xFE");
    // The second tile is sound and must come through beside the first.
    http.Reply(AcmeTiles, Field("0A", Field("0A", first)) + Field("0A", Field("0A", Hex("10 02") + Field("2A", "B"))));

    const ItemList items = Await(Make<TileDirectoryBrowserProvider>({"Acme"}).GetItems());
    ASSERT_THAT(Names(items), ElementsAre("A" + bad, "B"));
    const TileMetadata& tile = dynamic_cast<const TileInfo&>(*items[0]).Metadata();
    // The text breaks off inside a three-byte character. Each of its two bytes gives a replacement
    // character of its own, not one for both.
    EXPECT_EQ(tile.Series, "S" + bad + bad);
    EXPECT_EQ(tile.Description, "d");
}

TEST_F(RemoteProvidersTest, AListFinishesAfterItsProviderHasGone) {
    webprotocol::TileObjectsCollection tiles;
    AddTile(tiles, 1, "A");
    Reply(AcmeTiles, tiles);
    Reply(BoltTiles, tiles);
    http.Hold();
    // The provider is a temporary that is destroyed at the end of this statement while the replies
    // are held, so the task must not depend on it afterwards.
    Task<ItemList> list = Make<TileDirectoryBrowserProvider>({"Acme", "Bolt"}).GetItems();
    // Vendors are asked one after the other: Bolt has to wait until Acme has answered.
    EXPECT_THAT(http.RequestedUrls(), ElementsAre(AcmeTiles));
    http.Release();
    EXPECT_EQ(Await(std::move(list)).size(), 2);
}

TEST_F(RemoteProvidersTest, ListsTheGroutsOfEverySeries) {
    webprotocol::SeriesCollection series;
    // A series id goes back as the bytes that came, UTF-8 or not.
    for (const auto& [id, path, orderNumber] : {std::tuple("1", "MQ==", "G-2"), std::tuple("2", "Mg==", "G-1"),
                                                std::tuple("Class\xFFic", "Q2xhc3P/aWM=", "G-3")}) {
        series.add_series()->set_id(id);
        webprotocol::GroutCollection grouts;
        auto* record = grouts.add_objects()->mutable_metadata();
        record->set_id(42);
        record->set_ordernumber(orderNumber);
        Reply(QString("http://c/ar/objectlist/grouts/QWNtZQ==/%1/German").arg(path), grouts);
    }
    Reply("http://c/ar/series/grouts/QWNtZQ==/German", series);
    // An empty body is a valid message without any series, so Bolt adds no grouts and causes no
    // error.
    http.Reply("http://c/ar/series/grouts/Qm9sdA==/German", {});

    auto provider = Make<GroutDirectoryBrowserProvider>({"Acme", "Bolt"});
    const ItemList items = Await(provider.GetItems());

    // Sorted by order number across all series, although the series arrive as G-2, G-1, G-3.
    ASSERT_THAT(Names(items), ElementsAre("G-1", "G-2", "G-3"));
    EXPECT_EQ(items[0]->PreviewUrl(), "http://c/ar/preview/grouts/QWNtZQ==/NDI=/128");
    // There is no Await here: the call itself throws, before any task could be waited for.
    EXPECT_THROW(provider.GetShareObject(items[0], {}), InvalidOperationError);
}

TEST_F(RemoteProvidersTest, ListsObjectsInTheCurrentLanguageByDescendingPriceText) {
    webprotocol::SaniObjectsCollection objects;
    AddObject(objects, "Bath", "1000");
    AddObject(objects, "Tap", "250");
    AddObject(objects, "Hook", "250");
    webprotocol::SaniMetadata& basin = AddObject(objects, "Basin", "999");
    // English was added first by the helper, but the German text wins. The other names have no
    // German entry and fall back to English.
    Say(basin.mutable_name(), "German", "Becken");
    basin.set_brandid("12");
    basin.set_objectid(42);
    Reply(AcmeObjects, objects);

    auto provider = Make<ARPlaceDirectoryBrowserProvider>({"Acme"});
    const ItemList items = Await(provider.GetItems());

    // Prices are compared as text from high to low, so "999" comes before "250" and "1000" is
    // last. Tap and Hook cost the same and keep the order in which they arrived.
    ASSERT_THAT(Names(items), ElementsAre("Becken", "Tap", "Hook", "Bath"));
    // Made of the prefix P, the brand id 12 and the object id 42.
    EXPECT_EQ(items[0]->ItemQrCodeSource(), "Ps:12*42)");
    EXPECT_EQ(provider.GetItemUrl(*items[0]), "Ps:12*42)");
    EXPECT_EQ(items[0]->PreviewUrl(), "http://c/ar/preview/roomobjects/QWNtZQ==/NDI=/128");

    objects.add_objects();
    Reply(AcmeObjects, objects);
    // As with tiles, one object without its data makes the whole list fail.
    EXPECT_THROW(Await(provider.GetItems()), FormatError);
}

}  // namespace
}  // namespace kavrel::test
