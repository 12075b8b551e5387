/*
 * Runs the app by hand on the calling thread: one step delivers what has come in and then runs a
 * single frame, and the gestures, waits and scene changes are built from such steps. The app's
 * clock moves only as far as a step tells it, while replies from the services take real time.
 * Nothing is drawn along the way, so items are laid out explicitly before anyone looks for them.
 */
#include "resilience/harness/SteppedApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "app/SceneList.h"
#include "simulator/script/VisibleItems.h"

namespace kavrel::test {
namespace {

using namespace std::chrono_literals;
using simulator::FindVisibleItems;

/// Rows and layouts would otherwise place their items only when a frame is drawn.
void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) LayOut(*child);
}

}  // namespace

SteppedApp::SteppedApp(Backend& backend)
    : Phone(simulator::Room::Default(), {432, 912}, backend.Paths, _clock),
      _shared(backend.Settings, Phone.Interfaces, Tracking, Scenes, _ui),
      _tap(_shared.Proxy.OnProxyMessageReceived(
          [this](const IEventMessage& message) { ++_published[std::string(message.FullTypeName())]; })) {
    Phone.LinkOpener.LogOnly = true;
    // The filter is in place before the window is shown, so that it also catches the first update
    // requests.
    Window.installEventFilter(this);
    FitWindow();
    Window.show();
    Window.requestActivate();
    RegisterScenes(Scenes, _shared);
    Scenes.LoadScene(0);
    _shared.DeepLinks.Initialize();
    Step();
}

SteppedApp::~SteppedApp() = default;

void SteppedApp::Step(Seconds elapsed) {
    QCoreApplication::processEvents();
    // Without a running event loop, `processEvents` leaves deferred deletions undone, and objects
    // given to `deleteLater` would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Scenes.RunFrame(elapsed);
}

void SteppedApp::Pass(Seconds duration) {
    constexpr int Frames = 4;
    for (int frame = 0; frame < Frames; ++frame) {
        Step(duration / Frames);
        LayOut(*Window.contentItem());
    }
}

bool SteppedApp::RunUntil(const std::function<bool()>& condition) {
    // The deadline is in real time. A minute of rounds, each with a sleep of 2 ms, makes at most
    // 30,000 steps of 10 µs, or 0.3 s for the app, besides what the condition itself steps.
    for (const QDeadlineTimer deadline(1min); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired()) return false;
        Step(10us);
    }
    return true;
}

void SteppedApp::Draw() {
    _picture.Sync();
    Window.grabWindow();
}

void SteppedApp::Perform(Task<> gesture) {
    while (!gesture.isReady()) Step();
    // One more frame, so that the app can act on the gesture's last event.
    Step();
}

QPointF SteppedApp::Aim(const QString& name, std::size_t index) {
    const bool appeared = RunUntil([&] {
        LayOut(*Window.contentItem());
        Step(1ms);
        return FindVisibleItems(Window, name).size() > index;
    });
    if (!appeared) throw Error("There is no visible item named " + name);
    Pass(400ms);
    // Looked up afresh, because the item may have moved during the 400 ms; if it has gone
    // meanwhile, `at` throws.
    return FindVisibleItems(Window, name).at(index).Area.center();
}

void SteppedApp::Click(const QString& name, std::size_t index) {
    Perform(Fingers.Tap(Aim(name, index)));
    Pass(400ms);
}

void SteppedApp::Open(const QString& scene) {
    Scenes.LoadScene(scene);
    Pass(400ms);
}

void SteppedApp::ScanRoom() {
    // The whole body is copied and put back, so the scan leaves the phone as it was.
    const simulator::Phone before = Phone.Body;
    for (const Pose& pose : Tracking.ScanPoses()) {
        Phone.Body.SetPose(pose);
        Step();
    }
    Phone.Body = before;
    Step();
}

void SteppedApp::TurnPhone() {
    Phone.Body.ScreenSize.transpose();
    FitWindow();
}

bool SteppedApp::Shows(const QString& name) const {
    return !FindVisibleItems(Window, name).empty();
}

QString SteppedApp::TextOf(const QString& name) const {
    const auto items = FindVisibleItems(Window, name);
    return items.empty() ? QString() : items.front().Text();
}

bool SteppedApp::eventFilter(QObject* /*watched*/, QEvent* event) {
    return event->type() == QEvent::UpdateRequest;
}

void SteppedApp::FitWindow() {
    Window.resize(Phone.Body.ScreenSize);
    // Set at once as well, since the window passes its size on only when its resize event arrives.
    Window.contentItem()->setSize(Phone.Body.ScreenSize);
}

}  // namespace kavrel::test
