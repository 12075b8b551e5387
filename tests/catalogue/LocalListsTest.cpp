/*
 * Checks the favourites and recent lists that live in JSON files under the persistent data folder.
 * Events published on the hub change a list or question it, the list writes its file, and a
 * provider made later reads the file back. For that reason many tests close a block to destroy one
 * provider before the next is made or the file is examined. The later tests place files of another
 * version, damaged files and oversized files, and expect each to be moved aside and logged while
 * the list goes on empty.
 */
#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include "catalogue/TestItems.h"
#include "catalogue/items/ItemMessages.h"
#include "catalogue/providers/LocalDirectoryBrowserProviders.h"
#include "platform/Files.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "support/MessageRecorder.h"
#include "support/TempPaths.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalListsTest : public testing::Test {
protected:
    // Publishing the same item a second time takes it out of the list again.
    void Toggle(ItemPtr item) { hub.Publish(AddItemToFavouritesEvent(this, std::move(item))); }

    // The callback writes to a local variable, so answers have to arrive while Publish runs. An
    // empty result means that no list felt responsible, which differs from a single false.
    std::vector<bool> AskAbout(ItemPtr item) {
        std::vector<bool> answers;
        hub.Publish(RequestItemFavouritesStatusEvent(this, std::move(item), [&](bool on) { answers.push_back(on); }));
        return answers;
    }

    /// What a list that is made now reads from its file.
    template <class T>
    ItemList StoredFavourites() {
        // The temporary provider lives until the end of the full expression, so it still exists
        // while Await waits for its items.
        return Await(GenericFavouritesDirectoryBrowserProvider<T>(hub, paths).GetItems());
    }

    MessageRecorder messages;
    // Refers into messages, which must therefore be declared, and so constructed, first; tileFile
    // depends on paths in the same way.
    IEventHub& hub = messages.Hub;
    TempPaths paths;
    QString tileFile = paths.PersistentData + "/favourites.TileInfo.json";
};

TEST_F(LocalListsTest, EachFavouritesListTogglesAndAnswersForItsOwnType) {
    FavouriteTilesDirectoryBrowserProvider tiles(hub, paths);
    FavouriteARPlaceDirectoryBrowserProvider objects(hub, paths);
    for (const ItemPtr& item : ItemList{Tile("7"), Tile("8"), Object("A", "7"), Object("B", "7"), Tile("7")}) {
        Toggle(item);
    }

    // Tile 7 was toggled twice and is gone. The newest entry stands first, so B/7 comes before A/7
    // below, and the two are kept apart although they share the id 7.
    EXPECT_THAT(Names(Await(tiles.GetItems())), ElementsAre("8"));
    EXPECT_THAT(Names(Await(objects.GetItems())), ElementsAre("B/7", "A/7"));
    EXPECT_THAT(AskAbout(Tile("8")), ElementsAre(true));
    EXPECT_THAT(AskAbout(Object("C", "7")), ElementsAre(false));
    // Neither list holds grouts, so nobody answers, not even with false.
    EXPECT_THAT(AskAbout(std::make_shared<GroutInfo>("", GroutMetadata{{"8"}}, "")), IsEmpty());
}

TEST_F(LocalListsTest, ARecentListKeepsTheNewestOnceEach) {
    const RecentProviderSettings settings{3};
    {
        const RecentTilesDirectoryBrowserProvider recent(hub, paths, settings);
        // With room for three the list runs from C, B, A to D, C, B, and the repeated C then moves
        // to the front: C, D, B.
        for (const char* name : {"A", "B", "C", "D", "C"})
            hub.Publish(AddItemToRecentEvent<TileInfo>(this, Tile(name)));
        // A null item must leave both the list and its file as they are.
        hub.Publish(AddItemToRecentEvent<TileInfo>(this, nullptr));
    }
    EXPECT_TRUE(Files::Exists(paths.PersistentData + "/recent.TileInfo.json"));
    RecentTilesDirectoryBrowserProvider recent(hub, paths, settings);
    const ItemList items = Await(recent.GetItems());
    ASSERT_THAT(Names(items), ElementsAre("C", "D", "B"));

    const ShareContent shared = Await(recent.GetShareObject(items[0], [](float) {}));
    EXPECT_EQ(shared.Subject, "C");
    EXPECT_EQ(shared.Url, "link:C");
}

TEST_F(LocalListsTest, TheNextListFindsTheLastOfManyQueuedWrites) {
    {
        const FavouriteTilesDirectoryBrowserProvider tiles(hub, paths);
        // The provider is destroyed straight after the loop, so this fails if writes still waiting
        // at that moment are lost or overtake one another.
        for (int i = 0; i < 40; ++i) Toggle(Tile(QString::number(i)));
    }
    EXPECT_EQ(StoredFavourites<TileInfo>().size(), 40);
}

TEST_F(LocalListsTest, ReadsAndWritesTheFileFormat) {
    // Member names are matched without regard to case, as "previewurl" and "name" show, and an
    // unknown member is skipped.
    Files::Write(tileFile, R"({"Items": [{"previewurl": "p", "Unknown": 1, "ItemQrCodeSource": "q", "Metadata": {
        "$type": "com.kavrel.merovan.Workmodes.ARTile.TileMetadata", "Id": "7", "name": "Grün", "Color": "White",
        "Style": null, "Series": "", "TileSize": {"x": 7.5, "y": 15, "z": 8}, "UserFriendlySize": "stale"}}],
        "Version": 3})");
    {
        const FavouriteTilesDirectoryBrowserProvider tiles(hub, paths);
        // Two toggles cancel out but still make the list write its file, so the old entry is saved
        // in the current form.
        Toggle(Tile("8"));
        Toggle(Tile("8"));
    }
    // The stored "stale" is replaced by a size worked out from TileSize, 7.5 by 15. Texts that
    // were absent come back as null or as an empty string, depending on the field.
    EXPECT_EQ(Json::parse(Files::Read(tileFile)), Json::parse(R"({"Version": 3, "Items": [{
        "ItemQrCodeSource": "q",
        "Metadata": {"$type": "com.kavrel.merovan.Workmodes.ARTile.TileMetadata", "Id": "7", "Name": "Grün",
            "Description": "", "TileSize": {"x": 7.5, "y": 15, "z": 8}, "Color": "White", "Destination": null,
            "Material": null, "Style": null, "Surface": null, "TileType": null, "UsageArea": null,
            "UserFriendlySize": "7.5x15", "BrandName": "", "Series": ""},
        "PreviewUrl": "p"}]})"));
}

TEST_F(LocalListsTest, ObjectsAndProjectsComeBackWithoutTheirDownloads) {
    const auto project = std::make_shared<ARProjectInfo>("plan/77", "77", "Loft", "preview");
    // A downloaded file belongs to the running session, so this path must not come back from the
    // stored list.
    project->GeometryPath = "/tmp/data.glb";
    {
        FavouriteARPlaceDirectoryBrowserProvider objects(hub, paths);
        const FavouriteARPlanDirectoryBrowserProvider projects(hub, paths);
        Toggle(Object("A", "7"));
        Toggle(project);
        EXPECT_THROW(Await(objects.GetShareObject(Object("A", "7"), [](float) {})), NotImplementedError);
    }
    // The list returned here is a temporary that lasts for the whole statement, so the reference
    // into its first item stays valid during the comparison.
    EXPECT_TRUE(dynamic_cast<const GeometryInfo&>(*StoredFavourites<GeometryInfo>().at(0)).Equals(*Object("A", "7")));
    const auto stored = std::dynamic_pointer_cast<const ARProjectInfo>(StoredFavourites<ARProjectInfo>().at(0));
    EXPECT_EQ(stored->ItemQrCodeSource(), "plan/77");
    EXPECT_EQ(stored->TextLine1(), "Loft");
    EXPECT_EQ(stored->GeometryPath, "");
}

TEST_F(LocalListsTest, KeepsTheBytesOfAnIdAndReadsTheTextThatAnOlderBuildSaved) {
    // The literal is split because a hex escape takes all hex digits that follow, so "\xFF2" would
    // be read as one escape. The length is given since these are plain bytes and not text.
    const QByteArray oddId(
        "1\xFF"
        "2",
        3);
    const auto brandOf = [](const ItemPtr& item) {
        return dynamic_cast<const GeometryInfo&>(*item).Metadata().BrandId;
    };
    {
        const FavouriteARPlaceDirectoryBrowserProvider objects(hub, paths);
        Toggle(std::make_shared<GeometryInfo>("", GeometryMetadata{{.Id = "7"}, oddId}, ""));
        Toggle(Object("Grün", "8"));
    }
    const ItemList stored = StoredFavourites<GeometryInfo>();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(brandOf(stored[1]), oddId);
    EXPECT_EQ(brandOf(stored[0]), QString("Grün").toUtf8());

    const QString objectFile = paths.PersistentData + "/favourites.GeometryInfo.json";
    const Json saved = Json::parse(Files::Read(objectFile));
    // The newest item comes first, so index 0 is the id that is text and index 1 the one with the
    // byte FF, which JSON text cannot carry.
    EXPECT_FALSE(saved["Items"][0]["Metadata"].contains("BrandIdBase64")) << "an id that is text is saved as before";
    EXPECT_TRUE(saved["Items"][1]["Metadata"].contains("BrandIdBase64"));
    Files::Write(objectFile, R"({"Version": 3, "Items": [{"Metadata": {
        "$type": "com.kavrel.merovan.Workmodes.ARPlace.GeometryMetadata", "Id": "8", "BrandId": "Grün"}}]})");
    // Without BrandIdBase64 the id is taken from BrandId as UTF-8.
    EXPECT_EQ(brandOf(StoredFavourites<GeometryInfo>().at(0)), QString("Grün").toUtf8());
}

TEST_F(LocalListsTest, KeepsAFileOfAnotherVersionAsideAndLogsIt) {
    // The first file also holds an item that is no object, yet it is filed under its version and
    // not as damaged.
    const QByteArrayList others{R"({"Version": 1, "Items": [1]})", R"({"Version": 999, "Items": []})"};
    for (const QByteArray& content : others) {
        const LogCapture log;
        Files::Write(tileFile, content);
        {
            FavouriteTilesDirectoryBrowserProvider tiles(hub, paths);
            EXPECT_THAT(Await(tiles.GetItems()), IsEmpty());
            // The list must stay usable after the old file has been moved, and this starts a new
            // one in its place.
            Toggle(Tile("8"));
        }
        EXPECT_TRUE(log.Contains(tileFile)) << content.constData();
    }
    EXPECT_EQ(Files::Read(tileFile + ".other-version"), others[0]);
    // A name that is already taken gets a number, so the second file does not overwrite the first.
    EXPECT_EQ(Files::Read(tileFile + ".other-version2"), others[1]);
    EXPECT_THAT(Names(StoredFavourites<TileInfo>()), ElementsAre("8"));
}

TEST_F(LocalListsTest, MovesEveryDamagedFileAsideAndLogsIt) {
    // The cases go from a cut-off text through a wrong root, version and item to metadata whose
    // type is missing, foreign or meant for another list.
    QByteArrayList damaged{
        R"({"Version": 3, "Items": [{"Meta)",
        "[]",
        R"({"Version": "three"})",
        R"({"Version": 3, "Items": [null]})",
        R"({"Version": 3, "Items": [{"PreviewUrl": "p"}]})",
        R"({"Version": 3, "Items": [{"Metadata": {"$type": "QProcess"}}]})",
        R"({"Version": 3, "Items": [{"Metadata": {"$type": "com.kavrel.merovan.Workmodes.ARPlace.GeometryMetadata"}}]})",
    };
    // Small enough for its most, and each member looked for among those before it, it would take minutes.
    QByteArray manyMembers = R"({"Version": 3, "Items": [{"Metadata": {"Id": "1")";
    for (int i = 0; i < 300000; ++i) manyMembers += ",\"m" + QByteArray::number(i) + "\": 0";
    damaged.append(manyMembers + "}}]}");
    for (const QByteArray& content : damaged) {
        const LogCapture log;
        Files::Write(tileFile, content);
        EXPECT_THAT(StoredFavourites<TileInfo>(), IsEmpty());
        EXPECT_TRUE(log.Contains(tileFile)) << content.constData();
    }
    EXPECT_FALSE(Files::Exists(tileFile));
    EXPECT_EQ(Files::Read(tileFile + ".damaged"), damaged.front());
    // As many files as cases: each damaged file kept a name of its own and nothing else was left
    // in the folder.
    EXPECT_EQ(QDir(paths.PersistentData).entryList(QDir::Files).size(), damaged.size());
}

TEST_F(LocalListsTest, AListPastItsMostIsMovedAsideUnreadAndTheOthersAreKept) {
    const QString recentFile = paths.PersistentData + "/recent.TileInfo.json";
    const RecentProviderSettings settings{5};
    {
        const RecentTilesDirectoryBrowserProvider recent(hub, paths, settings);
        FavouriteARPlaceDirectoryBrowserProvider objects(hub, paths);
        hub.Publish(AddItemToRecentEvent<TileInfo>(this, Tile("7")));
        Toggle(Object("A", "7"));
    }
    // A recent list that would still parse, padded past its most; and favourites a damaged disk made giant, sparse.
    QByteArray padded = Files::Read(recentFile);
    // JSON allows spaces after the value, so the content stays readable and the size, one byte
    // over the limit, is the only reason to refuse it.
    padded.append(MostRecentBytes + 1 - padded.size(), ' ');
    Files::Write(recentFile, padded);
    Files::Write(tileFile, R"({"Version": 3, "Items": []})");
    // Sets the length to 3 GiB. The LL matters, because 3 shifted by 30 does not fit a 32-bit int.
    ASSERT_TRUE(QFile::resize(tileFile, 3LL << 30));
    const LogCapture log;

    RecentTilesDirectoryBrowserProvider recent(hub, paths, settings);
    EXPECT_THAT(Await(recent.GetItems()), IsEmpty());
    EXPECT_THAT(StoredFavourites<TileInfo>(), IsEmpty());
    // The object favourites have a file of their own, so trouble with the two tile files must not
    // touch them.
    EXPECT_THAT(Names(StoredFavourites<GeometryInfo>()), ElementsAre("A/7"));
    EXPECT_TRUE(log.Contains(recentFile + " is larger than " + QString::number(MostRecentBytes)));
    EXPECT_TRUE(log.Contains(tileFile + " is larger than " + QString::number(MostFavouritesBytes)));
    EXPECT_EQ(QFile(recentFile + ".damaged").size(), MostRecentBytes + 1);
    EXPECT_EQ(QFile(tileFile + ".damaged").size(), 3LL << 30);
    EXPECT_FALSE(Files::Exists(recentFile) || Files::Exists(tileFile));
}

}  // namespace
}  // namespace kavrel::test
