/*
 * Tiles are laid on floors and walls here, chosen from the catalogue, by link, by code or by a
 * desktop session. The results are read from printed boxes and texts, from the colours and joints
 * in screenshots, and from the list of recent tiles that the app leaves in its data folder. The
 * session tests start their own services and steer the age of the session, which decides when the
 * floor changes.
 */
#include <atomic>
#include <cmath>
#include <vector>

#include "demo/DemoServices.h"
#include "platform/Files.h"
#include "support/Matchers.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TilingTour : public Tour {
protected:
    static QString LinkOf(const QString& tile) { return "https://app.kavrel.example/sku/t:" + tile; }

    /// The ids in the list of recently used tiles, newest first.
    QStringList RecentTiles() const {
        QStringList ids;
        const Json list = Json::parse(Files::Read(Folder.filePath("data/recent.TileInfo.json")).toStdString());
        for (const Json& item : list.at("Items")) ids << item.at("Metadata").at("Id").get<QString>();
        return ids;
    }
};

QColor MeanColor(const QImage& picture, const QRect& area) {
    return picture.copy(area).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

/// The distances between the light lines that cross a dark strip, which is upright or lies on its side.
std::vector<double> JointDistances(const QImage& strip) {
    const bool upright = strip.height() > strip.width();
    const int length = upright ? strip.height() : strip.width();
    std::vector<int> lightness;
    // Each line across the strip is averaged to one lightness. The grain of the tile fades in the
    // mean, while a joint that crosses the whole strip stands out.
    for (int i = 0; i < length; ++i) {
        lightness.push_back(
            MeanColor(strip, upright ? QRect(0, i, strip.width(), 1) : QRect(i, 0, 1, strip.height())).lightness());
    }

    std::vector<double> distances;
    // Zero means that no joint has been found yet. It cannot be mistaken for a position, because
    // the search starts at 3.
    int previous = 0;
    // Three entries are left out at each end, so that the look three steps to either side stays
    // inside the list.
    for (int i = 3; i < length - 3; ++i) {
        // The unequal comparisons count a flat top once, at its first pixel: in 50, 90, 90, 50
        // only the first 90 is a peak.
        const bool peak = lightness[i] > lightness[i - 1] && lightness[i] >= lightness[i + 1];
        // A joint must be at least 20 lighter than both of its surroundings. Between 60 and 70 it
        // needs 90, so small ripples in the concrete are passed over.
        if (!peak || lightness[i] < std::max(lightness[i - 3], lightness[i + 3]) + 20) continue;
        if (previous > 0) distances.push_back(i - previous);
        previous = i;
    }
    return distances;
}

TEST_F(TilingTour, AnAreaIsTappedOutTiledFromTheCatalogueAndTurned) {
    WriteQrCode("patterned.png", LinkOf("1401"));
    const TourResult tour = Play("tiling-floor");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), testing::SizeIs(2));
    EXPECT_THAT(tour.Texts(1), ElementsAre("Tap to remove"));
    // Lowest and highest y are both 0.015, as the tiled area is flat.
    EXPECT_THAT(tour.Box(2).Min, Near(Vec3(0.02F, 0.015F, 0.2F), 0.01F));
    EXPECT_THAT(tour.Box(2).Max, Near(Vec3(2.8F, 0.015F, 2.98F), 0.01F));
    EXPECT_THAT(tour.Texts(3), IsEmpty());
    EXPECT_THAT(tour.Texts(4), ElementsAre("Tap to turn"));
    EXPECT_THAT(tour.Texts(5), IsEmpty());
    EXPECT_THAT(RecentTiles(), ElementsAre("1401", "1101"));
    const QRect tiles(100, 520, 200, 60);
    EXPECT_NE(Picture("turned.png").copy(tiles), Picture("straight.png").copy(tiles));
}

TEST_F(TilingTour, ALinkedTileLiesAtItsTrueSizeAndLoadsAgainWithoutTheNetwork) {
    // Dark concrete of 600 x 300 mm, seen from 1885 mm above with a field of view of 65 degrees.
    const QString link = LinkOf("2206");
    // The picture is 912 pixels high and shows 2 * 1885 * tan(32.5°), about 2402 mm, which gives
    // 0.38 pixels for a millimetre. Joints 300 mm apart are then about 114 pixels apart, and those
    // 600 mm apart about 228.
    const double pixelsPerMillimetre = 912 / (2 * 1885 * std::tan(glm::radians(32.5)));
    const auto apart = [&](double millimetres) {
        // Each accepts an empty list, so a strip without two joints has to be refused separately.
        return testing::AllOf(testing::Not(IsEmpty()),
                              testing::Each(testing::DoubleNear(millimetres * pixelsPerMillimetre, 1.5)));
    };

    // The run with the network comes first, because the offline one can only use what it stored.
    for (const QStringList& arguments : {QStringList{link}, QStringList{link, "--offline"}}) {
        ASSERT_TRUE(Play("tiling-link", arguments).Clean());
        const QImage above = Picture("above.png");
        EXPECT_THAT(JointDistances(above.copy(140, 120, 20, 640)), apart(300));
        // The strip is 432 pixels long, about 1138 mm, so it can hold no more than two of these
        // joints and gives a single distance.
        EXPECT_THAT(JointDistances(above.copy(0, 400, 432, 10)), apart(600));
    }
}

TEST_F(TilingTour, CodesAreScannedInTheMenuAndInTheMode) {
    WriteQrCode("first.png", LinkOf("1101"));
    WriteQrCode("second.png", LinkOf("2101"));
    WriteQrCode("unknown.png", LinkOf("7"));
    const TourResult tour = Play("tiling-codes");

    ASSERT_EQ(tour.ExitCode, 0) << tour.Log.toStdString();
    // The unknown tile 7 must not enter the list.
    EXPECT_THAT(RecentTiles(), ElementsAre("2101", "1101"));
}

TEST_F(TilingTour, TheCornersSurfacesAreTiledOneByOne) {
    WriteQrCode("floor.png", LinkOf("2102"));  // walnut
    WriteQrCode("wall.png", LinkOf("2302"));   // green glaze
    const TourResult tour = Play("tiling-corner");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Aim at the floor and tap to place the corner."));
    EXPECT_THAT(tour.Box(1).Center(), Near(Vec3(2, 0.015F, 1.6F), 0.01F));
    EXPECT_EQ(tour.Texts(2), tour.Texts(0));

    const QImage corner = Picture("corner.png");
    const QColor floor = MeanColor(corner, {160, 660, 100, 60});
    const QColor leftWall = MeanColor(corner, {40, 250, 100, 100});
    // Walnut shows as more red than green and the glaze as more green than red, so swapped
    // surfaces would fail both checks.
    EXPECT_GT(floor.red(), floor.green() + 15);
    EXPECT_GT(leftWall.green(), leftWall.red() + 15);
    EXPECT_GT(MeanColor(corner, {290, 250, 100, 100}).lightness(), 160);
}

TEST_F(TilingTour, TheFloorFollowsADesktopSession) {
    // The app's own services change their floor only every ten seconds; these do at every question, until the mode
    // has asked for a floor's tile. Then it stays, so that no newer floor is on its way while the badge is read.
    std::atomic_int changes = 0;
    // The pointer is empty at first, because the services that own the traffic are built with the
    // function that reads it. Both variables are atomic, as the services may ask from another
    // thread, and are declared before the services so that they outlive them.
    std::atomic<const demo::Traffic*> traffic = nullptr;
    demo::DemoServices services({.Port = DemoPort, .StagingPort = 0, .SessionAge = [&] {
                                     const demo::Traffic* seen = traffic;
                                     if (seen && seen->Requests("GetBasketObjectInfo").empty()) {
                                         // Each question for the timestamp counts as one change:
                                         // after three of them the session is 30 seconds old,
                                         // three floors on. Once a tile has been asked for, the
                                         // number stays as it is.
                                         changes = static_cast<int>(seen->Requests("/timestamp").size());
                                     }
                                     return std::chrono::seconds(10 * changes);
                                 }});
    traffic = &services.Traffic();
    Write("data/cfg/settings.json", R"({"FormatVersion": 1, "Categories": [{
        "Type": "com.kavrel.merovan.Services.Providers.Tiling.KavrelTileRendererTileTextureProvider+Settings",
        "Settings": [{"Name": "Credentials", "Value": ")" +
                                        services.Credential().toUtf8() + R"("}]}]})");
    WriteQrCode("session.png", services.SessionLink());
    const TourResult tour = Play("tiling-session", {"--no-demo"});

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Tap to turn"));
}

TEST_F(TilingTour, TheModeIsLeftInTheMiddleOfADownload) {
    std::atomic_int questions = 0;
    // Every question makes the session ten seconds older, so there is a newer floor each time.
    demo::DemoServices services(
        {.Port = DemoPort, .StagingPort = 0, .SessionAge = [&] { return std::chrono::seconds(10 * ++questions); }});
    services.Traffic().Fail("/api/", demo::Fault::Stalled);
    WriteQrCode("session.png", services.SessionLink());

    // The indicator is awaited before the mode is left, which makes sure that the update is still
    // under way when homeButton is clicked.
    EXPECT_TRUE(PlayText("click sessionButton\nawait cameraPicture\nhold session.png\nawait sessionIndicator\nhold\n"
                         "click tilingButton\nawait sessionUpdateIndicator\nscreenshot updating.png\n"
                         "click homeButton\nawait tilingButton\n",
                         {"--no-demo"})
                    .Clean());
}

}  // namespace
}  // namespace kavrel::test
