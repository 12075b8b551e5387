/*
 * The scripts here start in the app's menu and cover its codes, the camera permission, the help
 * and what is hidden behind the logo. Each test prepares codes, language or services in its own
 * folder, plays a script and then reads the printed texts, the log or the requests that the
 * services have noted.
 */
#include "demo/DemoServices.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using MenuTour = Tour;

TEST_F(MenuTour, AHeldUpTileCodeArrivesInTheTilingMode) {
    // The services take DemoPort because the app is told that port and, with --no-demo, leaves it
    // to the test.
    demo::DemoServices services({.Port = DemoPort, .StagingPort = 0});
    WriteQrCode("tile.png", services.TileLink());
    const TourResult tour = Play("menu-tile-code", {"--no-demo"});

    ASSERT_EQ(tour.ExitCode, 0) << tour.Log.toStdString();
    // The part after the last colon of the link is the tile's id, so this looks for a request that
    // names the tile.
    EXPECT_THAT(services.Traffic().Requests(services.TileLink().section(':', -1)), testing::Not(IsEmpty()));
}

TEST_F(MenuTour, ASessionCodeLightsTheIndicatorUntilItIsDisconnected) {
    const demo::DemoServices services({.Port = 0, .StagingPort = 0});
    WriteQrCode("session.png", services.SessionLink());
    const TourResult tour = Play("menu-session");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), IsEmpty());
    EXPECT_THAT(tour.Texts(1), SizeIs(2));
    EXPECT_THAT(tour.Texts(2), IsEmpty());
    EXPECT_THAT(tour.Texts(3), IsEmpty());
    EXPECT_THAT(tour.Log.toStdString(), HasSubstr("https://orlune.kavrel.example/"));
}

TEST_F(MenuTour, TheCameraIsRefusedAndThenAllowed) {
    const TourResult tour = Play("menu-permission");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), IsEmpty());
    EXPECT_THAT(tour.Texts(1), IsEmpty());
}

TEST_F(MenuTour, TheHelpSpeaksGermanAndKeepsItsPlaceWhenThePhoneTurns) {
    // The language has to be set before Play, as the environment is handed to the app when it
    // starts.
    SpeakGerman();
    const TourResult tour = Play("menu-help");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Projekt öffnen"));
    EXPECT_THAT(tour.Texts(1), ElementsAre("Auf dem Tisch ansehen"));
    EXPECT_THAT(tour.Texts(2), ElementsAre("Ecken markieren"));
    EXPECT_THAT(tour.Texts(3), IsEmpty());
    for (const char* page : {"tressola.", "/contact", "orlune."}) EXPECT_THAT(tour.Log.toStdString(), HasSubstr(page));
}

TEST_F(MenuTour, TheLogoHidesTheDebugModeAndAScene) {
    // Both lines end in a line break, so they can be repeated and joined into a script.
    const QByteArray tap = "click eggButton\n";
    const QByteArray look = "print debugIndicator\n";
    // Four taps must show nothing, the fifth brings up the indicator, and after the tenth the
    // scene is awaited. Back in the menu, nine taps leave the indicator showing and the scene is
    // awaited after one more.
    const TourResult tour = PlayText(tap.repeated(4) + look + tap + look + tap.repeated(5) +
                                     "await eggScreen\nclick brommelButton\nclick quimbleButton\nclick backButton\n"
                                     "await eggButton\n" +
                                     tap.repeated(9) + look + tap + "await eggScreen\n");

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), IsEmpty());
    EXPECT_THAT(tour.Texts(1), ElementsAre("Debug"));
    EXPECT_THAT(tour.Texts(2), ElementsAre("Debug"));
}

}  // namespace
}  // namespace kavrel::test
