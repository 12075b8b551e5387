/*
 * Runs the desktop program through scripts and judges it by its exit code, log, reported texts and
 * saved pictures. One test covers a run that works, and the others cover bad input and failed
 * starts, where the exit code must be 1 and the log must name the culprit.
 */
#include "demo/DemoServices.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DesktopTour = Tour;

TEST_F(DesktopTour, TheStripSwitchesTheNetworkAndTurnsThePhone) {
    const TourResult tour = Play("strip", {"--size", "400x800", "--offline"});

    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Network off"));
    EXPECT_THAT(tour.Texts(1), ElementsAre("Network on"));
    EXPECT_THAT(tour.Texts(2), ElementsAre("no link of ours"));
    EXPECT_GT(tour.Output.at(3).at("frames"), 10);
    EXPECT_EQ(Picture("upright.png").size(), QSize(400, 800));
    // The same window with its sides swapped.
    EXPECT_EQ(Picture("turned.png").size(), QSize(800, 400));
}

TEST_F(DesktopTour, BadInputEndsTheRunWithAMessageThatNamesIt) {
    struct Case {
        QByteArray Script;
        QStringList Arguments;
        const char* Message;
    };
    // The file exists but is broken JSON, so its case fails on the content and not on a missing
    // file.
    Write("room.json", "{");
    const std::vector<Case> cases{
        {"", {"--sise", "1x1"}, "Unknown option 'sise'"},
        {"", {"--size", "wide"}, "--size takes WIDTHxHEIGHT"},
        {"", {"--room", "room.json"}, "room.json"},
        {"", {"--script", "missing.tour"}, "missing.tour"},
        {"# a comment\n\nfly 1 2 3", {}, "line 3: unknown command \"fly\""},
        {"stand 1 two 3", {}, "line 1: expected \"stand X Y Z\""},
        {"wait 0\nclick nothing", {}, "line 2: click failed: there is no visible item named \"nothing\""},
        {"hold room.json", {}, "line 1: hold failed"},
        {"bounds Rubber duck", {}, "no active scene object named \"Rubber duck\""},
    };
    for (const Case& bad : cases) {
        const TourResult tour = PlayText(bad.Script, bad.Arguments);
        EXPECT_EQ(tour.ExitCode, 1) << bad.Message;
        EXPECT_THAT(tour.Log.toStdString(), HasSubstr(bad.Message));
    }
}

TEST_F(DesktopTour, ABadOverrideFileOrATakenPortEndsTheStart) {
    Write("data/cfg/settings.json", R"({"FormatVersion": 1, "Categories": [{
        "Type": "com.kavrel.merovan.Settings.GeneralSettings", "Settings": [{"Name": "IsDebug", "Value": "yes"}]}]})");
    TourResult tour = PlayText("");
    EXPECT_EQ(tour.ExitCode, 1);
    EXPECT_THAT(tour.Log.toStdString(), testing::AllOf(HasSubstr("cfg/settings.json"), HasSubstr("IsDebug")));

    // With the bad file gone, the taken port is the only cause left for the next failure.
    Folder.remove("data/cfg/settings.json");
    // Holds the port until the test ends, so the last run shows that --no-demo starts cleanly even
    // while the port is taken.
    const demo::DemoServices squatter({.Port = DemoPort, .StagingPort = 0});
    tour = PlayText("");
    EXPECT_EQ(tour.ExitCode, 1);
    EXPECT_THAT(tour.Log.toStdString(), HasSubstr(std::to_string(DemoPort)));
    EXPECT_TRUE(PlayText("", {"--no-demo"}).Clean());
}

}  // namespace
}  // namespace kavrel::test
