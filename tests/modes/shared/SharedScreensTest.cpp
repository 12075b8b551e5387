/*
 * Checks the screens that the modes share, assembled in a sample QML scene: the mode screen, scan
 * panel, mode switch, loading overlay and rotation panel. They are joined by the event hub, so
 * most tests publish a download or mode event and then look at which items can be found. Time
 * passes only through the simulated clock and frames, which makes delays exact. SetUp initialises
 * each part before the scene is presented.
 */
#include <QQmlComponent>

#include <gmock/gmock.h>

#include "core/qr/ARQRProvider.h"
#include "core/views/ModeSwitchUI.h"
#include "core/views/QRScanUIBase.h"
#include "modes/shared/ui/LoadingOverlay.h"
#include "modes/shared/ui/ModeScreen.h"
#include "modes/shared/ui/RotationPanel.h"
#include "support/ARUiTest.h"
#include "support/LogCapture.h"

namespace kavrel {
namespace {

// Supplies the one method that the base class leaves open, so that the shared behaviour can be
// tested.
class SampleScanPanel final : public QRScanUIBase {
public:
    void OnDebugButtonClick() override {}
};

class SharedScreens : public test::ARUiTest {
protected:
    void SetUp() override {
        // Escape on the mode screen leads to this scene, so it has to exist even though it is
        // empty.
        engine.RegisterScene("Main Menu", [](Scene&) { return nullptr; });
        QQmlComponent component(&qml, KAVREL_TESTS_DIR "/modes/shared/SampleMode.qml");
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The scan panel goes in as an initial property, so the QML has it from its creation. A
        // root that is not a QQuickItem casts to null and is caught by the assertion below.
        root.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"scanPanel", QVariant::fromValue<QRScanUIBase*>(&scan)}})));
        ASSERT_TRUE(root) << component.errorString().toStdString();

        Part<ModeScreen>().Init(engine, hub);
        Part<ModeScreen>().HideDuringDownloads();
        Part<ModeSwitchUI>().Init(hub);
        Part<RotationPanel>().Init(hub, engine.GetInput(), clock);
        Part<LoadingOverlay>().Init(hub, clock);
        Part<LoadingOverlay>().ShowDuringDownloads(Part<InfiniteLoadingPanel>());
        scan.Init(hub, provider);
        scan.Hide();
        Present(*root);
        Present(scan);
    }

    // Finds the part by its type. The result is dereferenced unchecked, so the sample scene has to
    // contain a T.
    template <class T>
    T& Part() {
        return *root->findChild<T*>();
    }

    void StartDownload() { hub.Publish(DataDownloadStartedEvent(this, {})); }

    test::LogCapture log;
    ARQRProvider::Settings settings;
    ARQRProvider provider{rig.CameraManager, settings, hub};
    // Declared before root, which refers to it, so that root is destroyed first.
    SampleScanPanel scan;
    std::unique_ptr<QQuickItem> root;
};

// Scanning can end in two ways. The exit button runs the exit callback and brings the screen back
// at once; a download closes the panel without that callback, and the screen waits for the
// download to complete.
TEST_F(SharedScreens, ScanningRunsExactlyWhileItsPanelIsShown) {
    Part<ModeScreen>().OpenScanPanel(scan);
    EXPECT_TRUE(provider.ImageProcessingEnabled());
    EXPECT_FALSE(Find("homeButton"));
    Click("exitScanButton");
    EXPECT_FALSE(provider.ImageProcessingEnabled());
    EXPECT_TRUE(Find("homeButton"));

    Part<ModeScreen>().OpenScanPanel(scan);
    StartDownload();
    EXPECT_FALSE(provider.ImageProcessingEnabled());
    EXPECT_FALSE(Find("homeButton")) << "the exit callback is not for a successful scan";
    hub.Publish(PreparationCompleteEvent(this));
    Step();
    EXPECT_TRUE(Find("homeButton"));
    // Up to here the panel was opened through the mode screen, which logs nothing. Showing it
    // directly logs a complaint but still scans.
    EXPECT_THAT(log.Lines(), testing::IsEmpty());

    scan.Show();
    EXPECT_TRUE(log.Contains("Do not enable QRScanUI directly"));
    EXPECT_TRUE(provider.ImageProcessingEnabled());
}

// The toggles stay hidden until the first mode event arrives. The count of 1 is the test's own
// event: mirroring it must not publish another.
TEST_F(SharedScreens, TheModeSwitchMirrorsOthersWithoutEchoingThem) {
    const auto& switches = messages.Collect<ARModeSwitchEvent>();
    EXPECT_FALSE(Find("leftToggle"));
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Right));
    EXPECT_EQ(switches.size(), 1U);
    EXPECT_FALSE(Find("leftToggle")->property("checked").toBool());

    // Right is already selected, so this click publishes nothing. Only the click on the left
    // toggle adds a second event.
    Click("rightToggle");
    Click("leftToggle");
    ASSERT_EQ(switches.size(), 2U);
    EXPECT_EQ(switches[1].Content, ARToggleMode::Left);
    EXPECT_FALSE(Find("rightToggle")->property("checked").toBool());
}

TEST_F(SharedScreens, AnErrorShowsForTwoSecondsButNeverClosesANewerDownload) {
    StartDownload();
    hub.Publish(DownloadErrorEvent(this));
    Advance(Seconds(1.9));
    EXPECT_TRUE(Find("errorPanel"));
    EXPECT_FALSE(Find("loadingPanel"));
    // 1.9 + 0.2 = 2.1 seconds, just past the end of the error display.
    Advance(Seconds(0.2));
    EXPECT_FALSE(Find("errorPanel"));

    hub.Publish(DownloadErrorEvent(this));
    // The new download replaces the error at once. Three seconds later the old error's time has
    // run out, and that must not close the loading panel.
    StartDownload();
    EXPECT_FALSE(Find("errorPanel"));
    Advance(Seconds(3));
    EXPECT_TRUE(Find("loadingPanel"));
    hub.Publish(DownloadCancelledEvent(this));
    EXPECT_FALSE(Find("loadingPanel"));
}

// After the download has ended, the loading panel stays until a frame has the whole picture, and
// the screen has to show in that same frame, without one more loading frame.
TEST_F(SharedScreens, TheEndOfADownloadShowsInTheFrameThatFirstDrawsItsItem) {
    Part<ModeScreen>().Hide();
    StartDownload();
    hub.Publish(PreparationCompleteEvent(this));
    // What the frame draws: the loading panel or the screen.
    const auto frame = [&](bool pictureWhole) {
        QString drawn;
        // The items are looked up while the picture is being drawn, because looking after the step
        // would miss what this frame showed.
        StepPicture(pictureWhole, [&] {
            drawn = Find("loadingPanel") ? "loading" : Find("homeButton") ? "screen" : "";
        });
        return drawn;
    };
    for (int waiting = 0; waiting < 3; ++waiting) EXPECT_EQ(frame(false), "loading") << "frame " << waiting;
    EXPECT_EQ(frame(true), "screen");
}

TEST_F(SharedScreens, TheProgressPanelStartsEmptyAndItsButtonCallsBack) {
    auto& panel = Part<ProgressBarLoadingPanel>();
    // Set before Init, to prove that Init clears progress left from an earlier use.
    panel.SetProgress(0.7F);
    panel.Init([&] { hub.Publish(DownloadCancelledEvent(this)); });
    EXPECT_EQ(panel.Progress(), 0);
    Part<LoadingOverlay>().ShowPanel(panel);
    // The callback publishes the cancellation, and the overlay closes the panel in response to
    // that event.
    Click("cancelButton");
    EXPECT_FALSE(Find("progressPanel"));
}

TEST_F(SharedScreens, TheRotationPanelTurnsAndEachWayOutRunsTheExitOnce) {
    const auto& states = messages.Collect<RotationModeStateChanged>();
    const auto& steps = messages.Collect<RotationValueChangedEvent>();
    // Close button, Escape and a failed download all have to leave the panel and run the exit
    // callback.
    const std::vector<std::function<void()>> waysOut{[&] { Click("closeButton"); }, [&] { PressEscape(); },
                                                     [&] { hub.Publish(DownloadErrorEvent(this)); }};
    int exits = 0;
    for (const auto& leave : waysOut) {
        Part<ModeScreen>().Hide();
        Part<RotationPanel>().Enable([&] {
            ++exits;
            Part<ModeScreen>().Show();
        });
        EXPECT_TRUE(states.back().Content);
        Drag("rotationDrum", {55, 0});
        leave();
        EXPECT_FALSE(Find("rotationDrum"));
        EXPECT_FALSE(states.back().Content);
    }
    // The panel is closed by now, so a further end of a download must not run the exit again. The
    // six states are one true and one false for each of three rounds.
    hub.Publish(PreparationCompleteEvent(this));
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(states.size(), 6U);
    ASSERT_FALSE(steps.empty());
    // Dragging the drum to the right gives positive steps.
    EXPECT_GT(steps[0].Content, 0);

    EXPECT_EQ(engine.ActiveSceneName(), "Test") << "the Escape that closed the panel must not lead home too";
    PressEscape();
    EXPECT_EQ(engine.ActiveSceneName(), "Main Menu");
}

}  // namespace
}  // namespace kavrel
