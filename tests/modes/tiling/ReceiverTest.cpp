/*
 * Sends scanned codes, external links, picked items and session updates into ARTileReceiver and
 * checks which messages come out, in which order, and what tiling the views end up with. The
 * downloader and providers are the real ones, while HTTP replies are canned by TileServices. A
 * test sets up replies, triggers one or more inputs, then calls Outcome, which finishes the tasks
 * and drains the recorded names, so Selected is read after it. The last test needs no scene and
 * calls the session helper directly.
 */
#include <gmock/gmock.h>

#include "catalogue/items/ItemMessages.h"
#include "modes/tiling/TilingTest.h"
#include "modes/tiling/download/ARTileQRUtil.h"
#include "modes/tiling/download/ARTileReceiver.h"
#include "modes/tiling/download/SessionServiceIntegrationHelper.h"
#include "session/service/SessionServiceNetworkAdapter.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::ARTile {
namespace {

using Names = std::vector<std::string>;

// These must match the recorded message names letter for letter, because Outcome drops a name that
// is not among them.
const std::string Started = "DataDownloadStartedEvent";
const std::string Downloaded = "NewSurfaceTilingDataDownloadedEvent";
const std::string Prepared = "PreparationCompleteEvent";
const std::string Failed = "DownloadErrorEvent";
const std::string Cancelled = "DownloadCancelledEvent";
const std::string Recent = "AddItemToRecentEvent";
const std::string Indicator = "KvConnectSessionUpdateInProgressEvent";

session::PresentationObject FloorObject(const QString& tile, const QString& grout) {
    session::TileItem tileItem;
    session::GroutItem groutItem;
    tileItem.ItemId = tile;
    groutItem.ItemId = grout;
    return {.Items = {tileItem, groutItem}, .CustomProperties = {{"Type", "FLOOR"}, {"Name", "Floor"}}};
}

session::Session SessionOf(std::vector<session::PresentationObject> objects) {
    return {.Features = session::SessionFeatures::Presentation, .Presentation = {{.Objects = std::move(objects)}}};
}

/// The receiver with the real downloader, providers and views.
class TileRoads : public TilingTest {
protected:
    // Tile 7 with grout 21 can be downloaded in each test; other tiles or pairs need their own
    // Serve call first.
    TileRoads() { services.Serve("7"); }

    void Scan(const QString& text) { hub.Publish(NewQRCodeFoundEvent(this, text)); }
    void Pick(ItemPtr item) { hub.Publish(NewBrowserItemSelectedEvent(this, std::move(item))); }
    // Raises the event on the integration itself, so the session arrives without a network request
    // of its own.
    void UpdateSession(const QString& tile, const QString& grout) {
        integration.SessionUpdated.Raise(SessionOf({FloorObject(tile, grout)}));
    }

    /// Lets the downloads end, and gives the messages since the last call, without the test's own and the frames'.
    Names Outcome() {
        // Tasks must finish before the names are taken, or late messages would leak into the next
        // call's result.
        FinishTasks();
        Names names = std::exchange(messages.Names, {});
        std::erase_if(names, [](const std::string& name) {
            return !std::set{Started, Downloaded, Prepared, Failed, Cancelled, Recent, Indicator}.contains(name);
        });
        return names;
    }

    /// "tile/grout"
    QString Selected() const {
        // A missing tile gives an empty left side, so "/25" means that grout 25 is chosen and no
        // tile is.
        const SurfaceTilingData& data = views.Selection().TilingData;
        return (data.TileInfo ? data.TileInfo->Metadata().Id : "") + "/" + data.GroutId;
    }

    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // line.
    void AwaitRequest(const QString& url) {
        ASSERT_TRUE(test::WaitUntil([&] { return services.Http.RequestedUrls().contains(url); }));
    }

    // Order matters here: members are built from those above them, and the receiver, declared
    // last, is destroyed first.
    test::LogCapture log;
    TileServices services;
    SessionServiceNetworkAdapter::Settings networkSettings;
    SessionServiceNetworkAdapter network{networkSettings, services.General, services.Http};
    SessionServiceIntegration::Settings sessionSettings;
    SessionServiceIntegration integration{sessionSettings, network, clock};
    ARTileQRUtil qrUtil{services.General};
    // Held by pointer so that a test can destroy the receiver while its downloads are still
    // running.
    std::unique_ptr<ARTileReceiver> receiver = std::make_unique<ARTileReceiver>(
        hub, qrUtil, views, services.MakeDownloader(hub), integration, services.General);
};

TEST_F(TileRoads, ACodeOrALinkWithThePrefixBringsItsTile) {
    Scan("https://elsewhere.example/t:7");
    EXPECT_EQ(Outcome(), Names());

    Scan(services.Link("7"));
    EXPECT_EQ(Outcome(), (Names{Started, Downloaded, Prepared, Recent}));
    EXPECT_EQ(Selected(), "7/21");
    // An absent texture set becomes an empty one, so the next line fails cleanly instead of
    // reading an empty optional. The array is copied because the TilingTextureInfo is a temporary.
    const auto textures = views.Selection().TilingData.TilingTextureInfo.value_or(TilingTextureInfo()).Textures();
    ASSERT_TRUE(textures[0] && textures[1] && !textures[2] && !textures[3]);
    // Slot 0 is the colour picture and slot 1 the normal map, whose values are directions and must
    // not be gamma-decoded.
    EXPECT_EQ(textures[0]->Space(), Texture::ColorSpace::Srgb);
    EXPECT_EQ(textures[1]->Space(), Texture::ColorSpace::Linear);

    services.Serve("8");
    hub.Publish(ExternalQrCodeDataReceivedEvent(this, services.Link("8")));
    EXPECT_EQ(Outcome(), (Names{Started, Downloaded, Prepared, Recent}));
    EXPECT_EQ(Selected(), "8/21");
}

TEST_F(TileRoads, APickedTileKeepsTheGroutAndAPickedGroutTheTile) {
    Pick(TileServices::Grout("25"));
    EXPECT_EQ(Outcome(), (Names{Started, Downloaded, Prepared}));
    EXPECT_EQ(Selected(), "/25");
    // Without a tile there are no textures to fetch, yet the usual messages are still sent. A
    // grout pick adds no recent item.
    EXPECT_TRUE(services.Http.Requests.empty());

    // Textures belong to a tile and grout pair, so 7 with 25 needs replies besides those for 7
    // with 21.
    services.Serve("7", "25");
    Pick(TileServices::Tile("7"));
    EXPECT_EQ(Outcome(), (Names{Started, Downloaded, Prepared, Recent}));
    EXPECT_EQ(Selected(), "7/25");

    Pick(TileServices::Grout("21"));
    EXPECT_EQ(Outcome(), (Names{Started, Downloaded, Prepared}));
    EXPECT_EQ(Selected(), "7/21");
    EXPECT_EQ(views.Selection().TilingData.GroutSize, 5);
    // The new grout made the receiver fetch the textures of pair 7-21 rather than keep those of
    // 7-25.
    EXPECT_EQ(services.Http.RequestedUrls().back(), TileServices::Api + "hash/7-21-n");
}

TEST_F(TileRoads, ASessionBringsTileAndGroutBehindItsIndicator) {
    const auto& indicator = messages.Collect<KvConnectSessionUpdateInProgressEvent>();
    // A session without objects must send nothing: the outcome below covers both updates and still
    // holds a single pair of indicator messages.
    integration.SessionUpdated.Raise(SessionOf({}));
    services.Serve("7", "25");
    UpdateSession("7", "25");
    EXPECT_EQ(Outcome(), (Names{Indicator, Downloaded, Prepared, Indicator}));
    // The first indicator message switches it on and the last switches it off, with the new
    // surface prepared in between.
    EXPECT_TRUE(indicator.front().Content && !indicator.back().Content);
    EXPECT_EQ(Selected(), "7/25");
}

TEST_F(TileRoads, EachRoadReportsAFailureInItsOwnWayAndTheSurfaceKeepsItsTile) {
    Pick(TileServices::Tile("7"));
    Outcome();
    services.Serve("8");
    // The normal map is the last request for a tile, so the item itself is already known when this
    // download fails.
    services.Http.Fail(TileServices::Api + "hash/8-21-n", 503);

    Pick(TileServices::Tile("8"));
    EXPECT_EQ(Outcome(), (Names{Started, Failed, Recent}));
    EXPECT_FALSE(log.Contains("ServerError"));
    // The same server error that a pick reports as a message is only logged for a session, while
    // an unknown tile does send the failure message. The indicator goes off in both cases.
    UpdateSession("8", "21");
    EXPECT_EQ(Outcome(), (Names{Indicator, Indicator}));
    EXPECT_TRUE(log.Contains("ServerError"));
    UpdateSession("unknown", "21");
    EXPECT_EQ(Outcome(), (Names{Indicator, Failed, Indicator}));
    // A scan reports both kinds of failure alike and, unlike the pick above, adds no recent item.
    for (const char* tile : {"8", "unknown"}) {
        Scan(services.Link(tile));
        EXPECT_EQ(Outcome(), (Names{Started, Failed})) << tile;
    }
    EXPECT_EQ(Selected(), "7/21");
}

TEST_F(TileRoads, ACancelledDownloadStopsAfterItsStep) {
    const auto& starts = messages.Collect<DataDownloadStartedEvent>();
    // The urls follow the order of the download, so no earlier round has requested the one that
    // AwaitRequest looks for. Once the item information has arrived, a cancelled tile still
    // becomes a recent item.
    const std::vector<std::pair<QString, Names>> cases{
        {services.ItemUrl("7"), {Started, Cancelled}},
        {TileServices::Api + "info/7-21", {Started, Cancelled, Recent}},
        {TileServices::Api + "hash/7-21-n", {Started, Cancelled, Recent}},
    };
    for (const auto& [url, outcome] : cases) {
        services.Http.Hold(url);
        Scan(services.Link("7"));
        AwaitRequest(url);
        // The newest start message carries the handle for this round's download. Cancelling while
        // the reply is held makes the cancellation fall within that step.
        starts.back().Content.Cancel();
        services.Http.Release();
        EXPECT_EQ(Outcome(), outcome);
        // The held request is still the last one, so no later step was begun.
        EXPECT_EQ(services.Http.RequestedUrls().back(), url);
    }
    EXPECT_EQ(Selected(), "/21");
}

TEST_F(TileRoads, TexturesGoWhenReplacedButNotWhileASurfaceShowsThem) {
    TapOutSquare();
    Apply(Tiling("old"));
    // A weak pointer watches the texture without keeping it alive, which would spoil the checks
    // below.
    const std::weak_ptr old = MaterialOf("Plain Mesh").MainTexture();

    services.Http.Hold();
    Pick(TileServices::Tile("7"));
    // The view changes while the replies are held, so the tile lands in the right view and the
    // left one keeps its old texture.
    SwitchTo(ARToggleMode::Right);
    services.Http.Release();
    Outcome();
    EXPECT_EQ(Selected(), "7/21");
    SwitchTo(ARToggleMode::Left);
    ASSERT_FALSE(old.expired());
    EXPECT_EQ(MaterialOf("Plain Mesh").MainTexture(), old.lock());

    // This time the left view is at hand, so its last use of the old texture ends.
    Pick(TileServices::Tile("7"));
    Outcome();
    Step();
    EXPECT_TRUE(old.expired());
}

TEST_F(TileRoads, DownloadsOutliveTheScene) {
    services.Http.Hold();
    Scan(services.Link("7"));
    Pick(TileServices::Tile("7"));
    UpdateSession("7", "21");
    receiver.reset();
    CloseScene();
    // With the receiver gone nobody answers this update, so it adds no indicator messages to the
    // two from the first.
    UpdateSession("7", "21");
    services.Http.Release();

    // Three downloads run side by side, so their order is not fixed. All three end, but nothing is
    // prepared because the scene is closed.
    EXPECT_THAT(Outcome(), testing::UnorderedElementsAre(Started, Started, Indicator, Indicator, Downloaded, Downloaded,
                                                         Downloaded, Recent, Recent));
}

TEST(SessionServiceIntegrationHelper, TheFirstFloorDecides) {
    using namespace SessionServiceIntegrationHelper;
    const PredefinedTiledSurface surface{DefaultTilingSettings()};
    const auto complete = FloorObject("7", "25");
    auto withoutGrout = FloorObject("8", "21");
    // FloorObject puts the grout last, so this leaves the tile alone.
    withoutGrout.Items.pop_back();
    auto otherName = FloorObject("9", "21");
    // Null keys and null values must be tolerated, and the search must pass on to the next object.
    otherName.CustomProperties = {{"type", "floor"}, {"name", "Shower"}, {std::nullopt, "floor"}, {"name", nullptr}};
    auto withoutFeature = SessionOf({complete});
    withoutFeature.Features = session::SessionFeatures::PresentationActivity;

    EXPECT_EQ(TryGetApplicableDataFromSession(SessionOf({otherName, complete}), surface),
              (KvConnectSurfaceData{"7", "25"}));
    // A first floor without grout ends the search, although a complete one follows it. The other
    // two sessions lack the presentation feature and the presentation itself.
    for (const session::Session& useless : {SessionOf({withoutGrout, complete}), withoutFeature,
                                            session::Session{.Features = session::SessionFeatures::Presentation}}) {
        EXPECT_FALSE(TryGetApplicableDataFromSession(useless, surface));
    }
}

}  // namespace

}  // namespace kavrel::ARTile
