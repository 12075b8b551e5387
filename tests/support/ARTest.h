#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "core/input/PlayerInput.h"
#include "engine/Engine.h"
#include "support/FakeTrackingBackend.h"
#include "support/MessageRecorder.h"
#include "tracking/ARRig.h"

namespace kavrel::test {

/// A running AR scene on a fake tracking service. The phone starts at the origin, looking along +z.
///
/// The scene closes in `TearDown`, while the members of a derived fixture still live, as the services of a real scene
/// do. Services that are local to a test's body must not be used by a component that is left in the scene.
class ARTest : public testing::Test {
protected:
    explicit ARTest(float originScale = 1);

    /// Closes the scene, then lets work that is still on a worker come back, as it would in the running app, so that
    /// no coroutine is left waiting when the test ends.
    void TearDown() override;

    /// Frames of a sixtieth of a second.
    void Step(int frames = 1);
    /// A frame with a stand-in for the 3D picture, which shows the scene whole or is still making some of it ready to
    /// draw. `drawn` runs where the window would then be drawn, after all that waits for the picture. In the other
    /// frames there is no picture, and each counts as drawn whole.
    void StepPicture(bool whole, const std::function<void()>& drawn = {});
    /// Frames until `duration` has passed.
    void Advance(Seconds duration);
    /// Turns the screen's centre to a point, in real metres, and runs a frame.
    void LookAt(Vec3 point);

    /// A press and its release, a frame each.
    void Tap(Vec2 pixel, bool overUi = false);
    void Tap() { Tap(engine.ScreenCenter()); }
    /// `LookAt`, then a tap on the screen's centre.
    void TapAt(Vec3 point);
    void PressEscape();

    /// Afterwards `scene` and `rig` must not be used.
    void CloseScene();

    Clock clock;
    MessageRecorder messages;
    EventHub& hub = messages.Hub;
    FakeTrackingBackend device;
    Engine engine{clock};
    Scene& scene;
    ARRig rig;
    PlayerInput input{engine.GetInput()};

private:
    WeakRef<Scene> _openScene{&scene};
};

}  // namespace kavrel::test
