/*
 * Drives the menu, its scanner and its session sheet by clicks and by codes drawn as pictures,
 * against a phone and a network that answer as told. A code travels from the fake picture through
 * the camera screen, which has it read on a thread pool, to the session or to another scene. The
 * fixture connects the screens in its constructor; the tests then read controls, messages and the
 * number of open camera streams. Loading the tiling scene destroys the bar and the scanner, so a
 * test must not use them after a tile code.
 */
#include <QPainter>
#include <QThreadPool>

#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "demo/prints/QrCode.h"
#include "session/service/SessionServiceNetworkAdapter.h"
#include "shell/ShellTest.h"
#include "shell/menu/TopMenuUI.h"
#include "shell/menu/WorkmodeUI.h"
#include "support/Await.h"
#include "support/FakeHttpClient.h"

namespace kavrel::test {
namespace {

using testing::IsEmpty;

const QString TileCode = "https://app.kavrel.example/sku/t:1";
const QString SessionCode = "https://platform.kavrel.example/qr?s=one";

/// The camera, its permission and the browser, all in the test's hands.
struct FakePhone : ICamera, ICameraPermission, INativePlugin, ILinkOpener {
    // Counts itself for as long as it lives, so RunningCameras also shows whether a stream was
    // released. Picture and angle are read from the phone at each call, which lets a test change
    // them while the camera runs.
    struct Stream : ICameraStream {
        explicit Stream(FakePhone& phone) : Phone(phone) { ++Phone.RunningCameras; }
        ~Stream() override { --Phone.RunningCameras; }
        QImage Picture() override { return Phone.Seen; }
        int VideoRotationAngle() const override { return Phone.Angle; }
        bool VideoVerticallyMirrored() const override { return Phone.Mirrored; }
        FakePhone& Phone;
    };

    std::unique_ptr<ICameraStream> Start(QSize) override { return std::make_unique<Stream>(*this); }
    bool IsGranted() const override { return Granted; }
    void Request(std::function<void(Answer)> onAnswer) override { Dialog = std::move(onAnswer); }
    void Init() override {}
    void OpenSettings() override { ++SettingsOpened; }
    bool HasCameraPermission() override { return Granted; }
    void OpenWebPage(const QUrl&) override {}

    // Needs a pending request, as calling an empty function throws. Granted is set before the
    // focus returns, so listeners see the new state, and Dialog is emptied before the call, so a
    // request made from within the answer is not lost.
    void Reply(Answer answer) {
        Granted = answer == Answer::Granted;
        Lifecycle.FocusChanged.Raise(true);
        std::exchange(Dialog, {})(answer);
    }

    AppLifecycle Lifecycle;
    QImage Seen;
    int Angle = 90;
    bool Mirrored = false;
    bool Granted = true;
    std::function<void(Answer)> Dialog;
    int RunningCameras = 0;
    int SettingsOpened = 0;
};

class Menu : public ShellTest {
protected:
    Menu() {
        engine.RegisterScene("AR Tiling", [this](Scene&) {
            bar.reset();
            camera.reset();
            return nullptr;
        });
        bar->Init(engine, session, *camera, *status);
        status->Init(session, *camera, settings, phone);
        camera->Init({engine, hub, phone, session, resolver, phone, phone, phone.Lifecycle});
        for (QQuickItem* screen : std::initializer_list<QQuickItem*>{bar.get(), status.get(), camera.get()})
            Present(*screen);
    }

    /// Holds a code before the running camera until it has been read, or has opened another scene.
    void Scan(const QString& text) {
        Step(4);
        phone.Seen = demo::DrawQrCode(text, 16);
        Step();
        // The reading runs on real threads, which the test's clock does not drive. A failure here
        // leaves only Scan, and the calling test goes on.
        ASSERT_TRUE(WaitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
        Step(4);
        // A null picture keeps a scanner that is still open from reading the same code again.
        phone.Seen = {};
    }

    // The order matters: session needs network, which needs the settings and http, and the screens
    // at the end are destroyed before the phone and the session they were given.
    FakePhone phone;
    GeneralSettings settings;
    QRCodeSceneResolver resolver{settings};
    FakeHttpClient http;
    SessionServiceNetworkAdapter::Settings networkSettings;
    SessionServiceNetworkAdapter network{networkSettings, settings, http};
    SessionServiceIntegration::Settings sessionSettings;
    SessionServiceIntegration session{sessionSettings, network, clock};
    std::unique_ptr<TopMenuUI> bar = ui.Create<TopMenuUI>("Kavrel.Shell", "TopMenuBar");
    std::unique_ptr<KvConnectStatusUI> status = ui.Create<KvConnectStatusUI>("Kavrel.Shell", "SessionStatusSheet");
    std::unique_ptr<CameraUI> camera = ui.Create<CameraUI>("Kavrel.Shell", "CameraOverlay");
};

using ModeCards = ShellTest;

TEST_F(ModeCards, OpenTheScenesOfTheirBuildIndices) {
    const QStringList scenes{"menu", "tiling", "placement", "plan", "measuring"};
    // The order gives the build index, menu being 0 and tiling 1. These loaders leave the menu
    // alive, so the next card can be clicked after each change.
    for (const QString& name : scenes) engine.RegisterScene(name, [](Scene&) { return nullptr; });
    FakePhone phone;
    const auto menu = ui.Create<WorkmodeUI>("Kavrel.Shell", "WorkmodeScreen");
    menu->Init(engine, phone);
    ui.Attach(*menu);

    for (const QString& mode : scenes.mid(1)) {
        Click(mode + "Button");
        EXPECT_EQ(engine.ActiveSceneName(), mode);
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Menu, TheSessionScannerTakesOnlySessionCodes) {
    Click("sessionButton");
    EXPECT_FALSE(phone.Dialog);
    Scan(TileCode);
    EXPECT_TRUE(camera->IsShown());
    EXPECT_FALSE(Find("sessionIndicator"));

    Scan(SessionCode);
    EXPECT_FALSE(camera->IsShown());
    EXPECT_EQ(phone.RunningCameras, 0);
    EXPECT_TRUE(Find("sessionIndicator"));
    EXPECT_EQ(messages.Count<ShowKavrelConnectCameraTooltipsEvent>(), 1);

    // With a session the same button opens the sheet, and asking there for a new connection drops
    // the session and scans again.
    Click("sessionButton");
    Click("newConnectionButton");
    EXPECT_FALSE(status->IsShown());
    EXPECT_FALSE(session.HasConnectedSession());
    EXPECT_TRUE(camera->IsShown());
    EXPECT_EQ(messages.Count<ShowKavrelConnectCameraTooltipsEvent>(), 2);
}

TEST_F(Menu, TheIndicatorSaysWhetherTheSessionIsReached) {
    const QString session = networkSettings.URL() + "one";
    const auto indicator = [this] { return Find("sessionIndicator")->property("text").toString(); };
    const auto poll = [this] {
        Advance(Seconds(3));
        // The local variable session is an address, hence this->. The service is ticked by hand
        // once the clock has made a poll due.
        this->session.Tick();
        Step(2);
    };
    // Set before the scan, since connecting already asks the service.
    http.Reply(session + "/timestamp", "5");
    http.Reply(session, R"({"ProductId": "5"})");
    Click("sessionButton");
    Scan(SessionCode);
    ASSERT_TRUE(Find("sessionIndicator"));
    EXPECT_EQ(indicator(), "Connected");

    // As when the service does not answer within the time-out.
    http.Fail(session + "/timestamp");
    poll();
    EXPECT_EQ(indicator(), "Not reachable");
    http.Reply(session + "/timestamp", "5");
    poll();
    EXPECT_EQ(indicator(), "Connected");
}

TEST_F(Menu, ACodeReachesItsModeASecondAfterTheScannerHasGone) {
    const auto& received = messages.Collect<ExternalQrCodeDataReceivedEvent>();
    Click("scanButton");
    // The general scanner passes over session codes and stays open, as the next scan relies on.
    Scan(SessionCode);
    EXPECT_FALSE(session.HasConnectedSession());

    Scan(TileCode);
    EXPECT_EQ(engine.ActiveSceneName(), "AR Tiling");
    EXPECT_FALSE(camera);
    Advance(Seconds(0.8));
    EXPECT_THAT(messages.Names, IsEmpty());
    // 0.8 + 0.3 = 1.1 seconds, just past the delay. The message arrives although the scanner that
    // read the code is destroyed.
    Advance(Seconds(0.3));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].Content, TileCode);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Menu, ARefusalKeepsTheCameraOffUntilTheSettingsAllowIt) {
    phone.Granted = false;
    Click("scanButton");
    phone.Reply(FakePhone::Answer::Denied);
    Step(4);
    EXPECT_EQ(phone.SettingsOpened, 0);
    EXPECT_EQ(phone.RunningCameras, 0);

    Click("adjustPermissionButton");
    phone.Reply(FakePhone::Answer::DeniedForGood);
    EXPECT_EQ(phone.SettingsOpened, 1);
    // The settings give no answer of their own, so the returning focus has to make the scanner
    // look at the permission again.
    phone.Granted = true;
    phone.Lifecycle.FocusChanged.Raise(true);
    Step(4);
    EXPECT_EQ(phone.RunningCameras, 1);
    EXPECT_FALSE(Find("permissionPanel"));
}

TEST_F(Menu, TheCameraNeverStartsBehindAClosedScanner) {
    camera->Show();
    EXPECT_TRUE(log.Contains("Use Enable() method"));
    camera->Hide();

    camera->Enable(CameraUI::Mode::Generic);
    // Closes the scanner within the steps that Scan allows a camera for starting, so a pending
    // start has to be dropped. Below, a permission granted after closing must not start one
    // either.
    Step();
    camera->OnBackButtonClick();
    Step(4);
    EXPECT_EQ(phone.RunningCameras, 0);

    phone.Granted = false;
    camera->Enable(CameraUI::Mode::Generic);
    camera->OnBackButtonClick();
    phone.Reply(FakePhone::Answer::Granted);
    Step(4);
    EXPECT_EQ(phone.RunningCameras, 0);
}

TEST_F(Menu, ThePictureIsTurnedUprightAndFollowsThePhone) {
    // White, with its left half red.
    phone.Seen = QImage(200, 100, QImage::Format_RGB32);
    phone.Seen.fill(Qt::white);
    QPainter(&phone.Seen).fillRect(0, 0, 100, 100, Qt::red);
    Click("scanButton");
    Step(8);
    // This is the size before turning, 4.32 times 200 x 100. Turned by 90 degrees it covers 432 by
    // 864, and the red left half comes out on top.
    EXPECT_EQ(camera->Image->size(), QSizeF(864, 432));
    EXPECT_EQ(window.grabWindow().pixelColor(216, 200), Qt::red);

    phone.Angle = 0;
    phone.Mirrored = true;
    Resize({900, 400});
    Step(2);
    EXPECT_EQ(camera->Image->rotation(), 90);
    Step();
    EXPECT_EQ(camera->Image->size(), QSizeF(800, 400));
    // At four times its size, 200 x 100 fills the height of 400. Mirrored, the red half lies on
    // the right, where x = 800 falls.
    EXPECT_EQ(window.grabWindow().pixelColor(800, 200), Qt::red);
}

}  // namespace
}  // namespace kavrel::test
