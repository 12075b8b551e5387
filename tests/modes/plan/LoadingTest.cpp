/*
 * Tests how a plan project gets from a scanned code or a list entry to a built room: reading the
 * id, downloading four documents, caching, building, and reporting through events. Replies come
 * from a fake server that can hold, fail or alter single addresses, which lets a test cancel or
 * supersede a load at a chosen point. The recorded event names, the requested addresses, the cache
 * and the objects in the scene show the outcome. Further tests cover the project list and the
 * sharing of a plan.
 */
#include <gmock/gmock.h>

#include "PlanTest.h"
#include "core/net/NetworkException.h"
#include "modes/plan/loading/ARPlanDirectoryBrowserProvider.h"
#include "modes/plan/loading/ProjectStore.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/Pictures.h"

namespace kavrel::test {
namespace {

using namespace ARPlan;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ARPlanQRUtil, TakesTheIdFromTheQueryOrTheLastSegment) {
    const GeneralSettings settings{.ARPlanQRCodePrefix = "app.example/ar",
                                   .LegacyARPlanQRCodePrefixes = {"old.example"}};
    // A query id beats the last segment, in any letter case, and is percent-decoded; of ID and id
    // the first is taken. Without a query the last segment has to be a number, so 4a yields
    // nothing. The prefix is compared with its case, and app.example/ar?id=42 shows that a query
    // is not read without a scheme.
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"https://app.example/ar?id=42", "42"},
        {"https://app.example/ar/17?x=1&ID=a%26b&id=3", "a&b"},
        {"https://app.example/ar/17?id=", ""},
        {"app.example/ar/42", "42"},
        {"http://old.example/7", "7"},
        {"app.example/ar?id=42", std::nullopt},
        {"app.example/ar/4a", std::nullopt},
        {"app.example/ar/", std::nullopt},
        {"https://APP.example/ar/42", std::nullopt},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(ARPlanQRUtil(settings).GetProjectId(text), id) << text.toStdString();
}

TEST(ARProjectDataLoader, ScalesTheImagesShorterSide) {
    const auto scaled = [](int width, int height) {
        QImage image(width, height, QImage::Format_Grayscale8);
        image.fill(0);
        return ARProjectDataLoader::ScaleTexture(image, 1024).size();
    };
    // 1024 / 1536 takes the width of 2048 to 1365.3, kept as 1365. Small images are scaled up as
    // well. A strip of 4000 by 1 would need a width of 4096000 and is refused.
    EXPECT_EQ(scaled(2048, 1536), QSize(1365, 1024));
    EXPECT_EQ(scaled(600, 800), QSize(1024, 1365));
    EXPECT_THROW(scaled(4000, 1), FormatError);
}

class PlanLoading : public PlanTest {
protected:
    void RunUntilRequested(const QString& url) {
        RunUntil([&] { return http.RequestedUrls().contains(url); });
    }

    /// The addresses that one more load of project 1 asks for.
    QStringList RequestsOfALoad() {
        http.Requests.clear();
        // The loader is new each time, so what carries over from one load to the next is in the
        // shared services, such as the cache. A failed download throws through here to the caller.
        EXPECT_TRUE(Await(ARProjectDataLoader(services).DownloadAndPrepareProject("", "1", {})));
        return http.RequestedUrls();
    }

    const QStringList download{Address("info"), Address("room"), Address("image"), Address("scene")};
    const std::vector<DataDownloadStartedEvent>& started = messages.Collect<DataDownloadStartedEvent>();
};

TEST(JsonProjectInfo, TakesKeysOnlyInTheirExactSpelling) {
    // Keys in another spelling are passed over, a date without its exact key becomes empty, and a
    // null link is accepted, but a root that is no object throws.
    const auto info = Json::parse(R"({"projectName": "a", "ProjectName": "b", "uploadingdate": "c",
                                      "ProjectScale": {"X": 4, "Y": 5, "Z": 6}, "LinkProjectModel3D": null})")
                          .get<JsonProjectInfo>();
    EXPECT_EQ(info.ProjectName, "b");
    EXPECT_EQ(info.UploadingDate, "");
    EXPECT_EQ(info.ProjectScale.Y, 5);
    EXPECT_THROW(Json::array().get<JsonProjectInfo>(), FormatError);
}

TEST_F(PlanLoading, DownloadsAnnouncesAndKeepsAProject) {
    Offer("1", {{"StartsInOneToOneMode", true}});
    const auto& switches = messages.Collect<ARModeSwitchEvent>();
    const auto& recent = messages.Collect<AddItemToRecentEvent<ARProjectInfo>>();
    const auto& progress = messages.Collect<DownloadProgressEvent>();
    // Holding the scene stops the download in its last request, so the progress can be read part
    // way: half of the scene brings the total to 0.75.
    http.Hold(Address("scene"));
    Request("1");
    RunUntilRequested(Address("scene"));
    http.Requests.back().OnProgress(0.5F);
    Step();
    EXPECT_EQ(progress.front().Content, 0);
    EXPECT_EQ(progress.back().Content, 0.75);
    http.Release();
    Settle();

    std::erase(messages.Names, "DownloadProgressEvent");
    EXPECT_THAT(messages.Names,
                ElementsAre("ExternalQrCodeDataReceivedEvent", "DataDownloadStartedEvent", "ARModeSwitchEvent",
                            "ShowEnvironmentMappingTooltipEvent", "NewARPlanProjectDownloadedEvent",
                            "AddItemToRecentEvent", "PreparationCompleteEvent", "ShowEnvironmentMappingTooltipEvent"));
    EXPECT_EQ(switches.at(0).Content, ARToggleMode::Right);
    EXPECT_EQ(recent.at(0).Content->Metadata().Name, "Room 1");
    EXPECT_EQ(recent.at(0).Content->PreviewUrl(), Address("preview"));
    EXPECT_EQ(http.RequestedUrls(), download);
    EXPECT_EQ(http.Requests.at(1).Timeout, Seconds(10));
    EXPECT_EQ(http.Requests.at(3).Timeout, Seconds(90));
    EXPECT_EQ(Files::Read(paths.TemporaryCache + "/data.glb"),
              Await(cache.LoadAsync("1", "Geometry", ReplyKind::Scene)));
    // The plan on offer is 96 by 64 pixels, and the recognition image is written at half of each
    // side.
    EXPECT_EQ(Images::Decode(Files::Read(paths.PersistentData + "/recognitionImage.jpg")).size(), QSize(48, 32));
}

TEST_F(PlanLoading, UsesTheCacheOnlyWhileItIsWholeAndCurrent) {
    EXPECT_EQ(RequestsOfALoad(), download);
    EXPECT_THAT(RequestsOfALoad(), ElementsAre(Address("info")));

    Offer("1", {{"UploadingDate", "Tuesday"}});
    // The new date is found by asking for the info, after which the whole project is fetched, info
    // included, so that address comes twice. A missing or unreadable entry, as below, leads
    // straight to the four requests.
    EXPECT_EQ(RequestsOfALoad(), QStringList(Address("info")) + download);
    cache.Remove("1", "Geometry");
    EXPECT_EQ(RequestsOfALoad(), download);
    cache.Store("1", "RoomInfo", "{");
    EXPECT_EQ(RequestsOfALoad(), download);

    http.Fail(Address("info"), 404);
    EXPECT_THROW(RequestsOfALoad(), NetworkException) << "online, the cached copy is no fallback";
    network.Reachable = false;
    Open("1");
    // The one request is the failed one of the load above; offline, the project opens from the
    // cache without asking the network.
    EXPECT_EQ(http.Requests.size(), 1);
    EXPECT_EQ(CountObjects("Floor 1"), 2);
}

TEST_F(PlanLoading, AProjectBeingStoredDoesNotCountAsCached) {
    RequestsOfALoad();
    const ProjectStore store(cache, paths);
    Task<> storing = store.Store("1", {"new info", "new room", "new image", "new scene"});
    // The info entry vanishes when storing starts and comes back only after the new geometry is in
    // place, so its presence marks a whole copy. A change to the order of storing has to keep
    // that.
    EXPECT_FALSE(cache.IsCached("1", "ProjectInfo"));
    ASSERT_TRUE(WaitUntil([&] { return cache.IsCached("1", "ProjectInfo"); }));
    EXPECT_EQ(cache.Load("1", "Geometry", ReplyKind::Scene), "new scene");
    Await(std::move(storing));
}

TEST_F(PlanLoading, TheProjectOnShowIsNotLoadedAgain) {
    Open("1");
    messages.Names.clear();
    hub.Publish(NewQRCodeFoundEvent(this, "plans/1"));
    hub.Publish(NewQRCodeFoundEvent(this, "something/2"));
    // The codes above cause nothing, one being the shown project and the other having a foreign
    // prefix. An explicit request or a choice in the browser is answered with a cancelled event
    // instead of a download.
    Request("1");
    hub.Publish(NewBrowserItemSelectedEvent(this, std::make_shared<ARProjectInfo>("plans/1", "1", "", "")));
    EXPECT_THAT(messages.Names,
                ElementsAre("NewQRCodeFoundEvent", "NewQRCodeFoundEvent", "ExternalQrCodeDataReceivedEvent",
                            "DownloadCancelledEvent", "NewBrowserItemSelectedEvent", "DownloadCancelledEvent"));
}

TEST_F(PlanLoading, AFailedDownloadIsOneErrorAndLeavesTheShownProject) {
    Open("2");
    int errors = 0;
    for (const QString& address : download) {
        http.Fail(address, 503);
        Open("1");
        EXPECT_EQ(messages.Count<DownloadErrorEvent>(), ++errors);
        Offer("1");
    }
    // The decoder would make the rest of a print that is cut off up in grey, in which it would never be found.
    http.Reply(Address("image"), CutOff(ColourfulPicture("JPEG")));
    Open("1");
    EXPECT_EQ(messages.Count<DownloadErrorEvent>(), ++errors);
    Open("no-id");
    EXPECT_EQ(messages.Count<DownloadErrorEvent>(), errors + 1);
    EXPECT_FALSE(cache.IsCached("1", "RoomInfo"));
    EXPECT_EQ(CountObjects("Floor 2"), 2);
    Open("2");
    // Project 2 stayed on show through all the failures, so opening it again prepares nothing and
    // the count is still the 1 from the first time.
    EXPECT_EQ(messages.Count<PreparationCompleteEvent>(), 1);

    // Whoever awaits a download learns why it failed.
    EXPECT_THROW(Await(downloader.DownloadProject("plans/x", {})), ArgumentError);
    http.Fail(Address("info"), 404);
    EXPECT_THROW(Await(downloader.DownloadProject("plans/1", {})), NetworkException);
}

TEST_F(PlanLoading, AProjectThatCannotBeBuiltIsAnErrorAndIsDownloadedAfresh) {
    const LogCapture log;
    http.Reply(Address("scene"), "glTF");
    Open("1");
    // A null in the patch removes WallInfos, and offering also restores the good scene, so this
    // second failure comes from the room document alone.
    Offer("1", Json::object(), {{"WallInfos", nullptr}});
    Open("1");
    EXPECT_EQ(messages.Count<DownloadErrorEvent>(), 2);
    EXPECT_EQ(messages.Count<PreparationCompleteEvent>(), 0);
    EXPECT_EQ(CountObjects("Geometry parent") + CountObjects("Scene parent") + CountObjects("Floor 1"), 0);

    Offer("1");
    // The upload date is the same as before, so a cached copy of the bad data would count as
    // current. That the room is built shows that it was fetched anew.
    Open("1");
    EXPECT_EQ(CountObjects("Floor 1"), 2);
}

TEST_F(PlanLoading, ACancelledDownloadEndsSilentlyAndMayBeAskedForAtOnce) {
    http.Hold(Address("image"));
    Request("1");
    started.back().Content.Cancel();
    Request("1");
    ASSERT_EQ(started.size(), 2);
    started.back().Content.Cancel();
    messages.Names.clear();
    http.Fail(Address("image"));
    Step();
    http.Release();
    Settle();
    EXPECT_THAT(messages.Names, IsEmpty());
    EXPECT_FALSE(Files::Exists(paths.TemporaryCache + "/data.glb"));
}

TEST_F(PlanLoading, ANewerRequestSupersedesADownload) {
    http.Hold(Address("scene", "1"));
    Request("1");
    RunUntilRequested(Address("scene", "1"));
    Request("1");
    Request("2");
    RunUntil([&] { return messages.Count<PreparationCompleteEvent>() == 1; });
    // Project 1's scene arrives only now, after project 2 is built, and must not overwrite the
    // data.glb that both use.
    http.Release();
    Settle();
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(CountObjects("Floor 1"), 0);
    EXPECT_EQ(CountObjects("Floor 2"), 2);
    EXPECT_TRUE(Files::Read(paths.TemporaryCache + "/data.glb").contains("Floor 2"));
}

TEST_F(PlanLoading, ANewerRequestSupersedesABuild) {
    Subscriptions once;
    once.Add<NewARPlanProjectDownloadedEvent>(hub, [&] {
        // Without this, project 2's own event would run the handler again and request it once
        // more.
        once.Clear();
        Request("2");
    });
    Open("1");
    EXPECT_EQ(messages.Count<PreparationCompleteEvent>(), 1);
    EXPECT_EQ(CountObjects("Floor 1"), 0);
    EXPECT_EQ(CountObjects("Floor 2"), 2);
}

TEST_F(PlanLoading, ADownloadThatOutlivesItsSceneOnlyFillsTheCache) {
    http.Hold();
    // The downloader is a temporary and is gone at the end of this statement, while its task still
    // waits on the held replies.
    Spawn(std::make_unique<ARPlanProjectDownloader>(services, qrUtil)->DownloadProject("plans/1", {}));
    http.Release();
    Settle();
    EXPECT_THAT(messages.Names, ElementsAre("DataDownloadStartedEvent"));
    EXPECT_TRUE(cache.IsCached("1", "ProjectInfo"));
    EXPECT_FALSE(Files::Exists(paths.TemporaryCache + "/data.glb"));
}

class ProjectList : public PlanTest {
protected:
    ARPlanDirectoryBrowserProvider::Settings settings{"http://p/page?id={0}", "http://p/list", "http://p/preview/{0}"};
    ARPlanDirectoryBrowserProvider provider{services, settings};
};

TEST_F(ProjectList, ReadsTheProjectsInTheirOrder) {
    // The byte order mark wins over the declared utf-16. Element names are matched by case, so Id
    // does not give the id, and a SharedElement inside Other is not listed.
    http.Reply("http://p/list",
               "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-16'?><SharedElements>"
               "<SharedElement><Id>0</Id><name>Bäder &amp; Co</name><id>77</id></SharedElement>"
               "<TotalCount>2</TotalCount><Other><SharedElement/></Other>"
               "<SharedElement><id>a/b&amp;c</id></SharedElement></SharedElements>");
    const ItemList items = Await(provider.GetItems());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->Metadata().Name, "Bäder & Co");
    EXPECT_EQ(items[0]->ItemQrCodeSource(), "plans/77");
    // The slash is escaped in both addresses, but the ampersand only in the query, where it would
    // begin another parameter.
    EXPECT_EQ(items[1]->PreviewUrl(), "http://p/preview/a%2Fb&c");
    EXPECT_EQ(provider.GetItemUrl(*items[1]), "http://p/page?id=a%2Fb%26c");

    http.Reply("http://p/list", "<SharedElements/>");
    EXPECT_THAT(Await(provider.GetItems()), IsEmpty());
    for (const char* junk : {"", "<html/>", "<SharedElements><SharedElement><id>1</id></SharedElement>"}) {
        http.Reply("http://p/list", junk);
        EXPECT_THROW(Await(provider.GetItems()), FormatError) << junk;
    }
    http.Fail("http://p/list", 503);
    EXPECT_THROW(Await(provider.GetItems()), NetworkException);
}

TEST_F(ProjectList, SharesThePlanImageButNeverAnErrorPage) {
    const auto item = std::make_shared<ARProjectInfo>("plans/1", "1", "", "");
    std::vector<float> progress;
    const auto report = [&](float part) { progress.push_back(part); };
    http.Fail(Address("image"), 404);
    EXPECT_THROW(Await(provider.GetShareObject(item, report)), NetworkException);
    EXPECT_FALSE(Files::Exists(paths.TemporaryCache + "/RecognitionDocument.jpg"));

    progress.clear();
    http.Reply(Address("image"), "the plan");
    http.Hold(Address("image"));
    Task<ShareContent> sharing = provider.GetShareObject(item, report);
    http.Requests.back().OnProgress(0.5F);
    Step();
    http.Release();
    const ShareContent content = Await(std::move(sharing));
    // The image takes the progress from 0.2 to 1, so half of it gives 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_THAT(progress, ElementsAre(0, 0.2F, 0.2F, testing::FloatEq(0.6F), 1));
    EXPECT_EQ(content.Subject, "Kavrel AR Document");
    EXPECT_EQ(content.Text, "Room 1");
    EXPECT_EQ(content.Url, "http://p/page?id=1");
    EXPECT_EQ(Files::Read(content.FilePath), "the plan");
    EXPECT_EQ(content.MimeType, "image/jpeg");
}

}  // namespace
}  // namespace kavrel::test
