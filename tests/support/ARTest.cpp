/*
 * Drives an engine by hand, one frame at a time, so that time passes in a test only as it asks.
 * The step methods first deliver pending Qt events, then run a frame; taps and looks change the
 * input or the device and step so that the scene sees it.
 */
#include "support/ARTest.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace kavrel::test {

ARTest::ARTest(float originScale)
    : scene(engine.LoadSceneAdditive("Test", [](Scene&) { return nullptr; })), rig(scene, device, originScale) {}

void ARTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        engine.RunFrame(Seconds(1.0 / 60));
    }
}

void ARTest::StepPicture(bool whole, const std::function<void()>& drawn) {
    QCoreApplication::processEvents();
    engine.RunFrame(Seconds(1.0 / 60), [&] {
        clock.PictureTaken(whole);
        if (drawn) drawn();
    });
}

void ARTest::Advance(Seconds duration) {
    // Whole frames only, so it may run over: 0.04 s takes three frames, 0.05 s.
    for (const Seconds end = clock.Now() + duration; clock.Now() < end;) Step();
}

void ARTest::LookAt(Vec3 point) {
    device.PlaceCamera(device.World.CameraPose.Position, point);
    Step();
}

void ARTest::Tap(Vec2 pixel, bool overUi) {
    for (const auto phase : {PointerEvent::Phase::Pressed, PointerEvent::Phase::Released}) {
        // Each phase gets its own frame, or both would arrive in the same one.
        engine.GetInput().Post({phase, pixel, clock.Now(), overUi});
        Step();
    }
}

void ARTest::TapAt(Vec3 point) {
    LookAt(point);
    Tap();
}

void ARTest::PressEscape() {
    for (const bool down : {true, false}) {
        engine.GetInput().PostEscape(down);
        Step();
    }
}

void ARTest::TearDown() {
    CloseScene();
    // A resumed task may hand more work to a worker; a few rounds see that through too.
    QThreadPool& workers = *QThreadPool::globalInstance();
    for (int round = 0; round < 4; ++round) {
        workers.waitForDone();
        QCoreApplication::processEvents();
        if (workers.activeThreadCount() == 0) break;
    }
}

void ARTest::CloseScene() {
    // Empty once the scene is gone, so `TearDown` can follow a test that closed it itself.
    if (!_openScene) return;
    engine.UnloadScene(scene);
    engine.RunFrame(Seconds::zero());
}

}  // namespace kavrel::test
