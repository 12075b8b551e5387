/*
 * Feeds made-up pointer events into the engine's input and checks what comes out as a swipe or as
 * a tap on a view. The events wait in a queue until Step runs the frames, so a test posts first,
 * steps next and then looks at what was noted. The later tests restrict or switch off the input
 * and change its receivers, to show which view is tapped.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/input/SwipeDetection.h"
#include "core/views/ViewBase.h"
#include "support/ARTest.h"

namespace kavrel {
namespace {

using enum PointerEvent::Phase;
using testing::ElementsAre;

// Notes each tap with its position and counts the updates. Being active is a mere flag here, so a
// test can switch the view off without touching its scene object. ScreenTouchPosition is made
// public to be read from outside.
class NotingView final : public ViewBase {
public:
    using ViewBase::ScreenTouchPosition;
    using ViewBase::ViewBase;

    void DestroyCurrentResources() override {}
    void SetViewActive(bool active) override { _active = active; }
    bool ViewActive() const override { return _active; }

    std::vector<Vec2> Taps;
    int Updates = 0;

private:
    void UpdateImpl() override { ++Updates; }
    void OnAction() override { Taps.push_back(ScreenTouchPosition()); }

    bool _active = true;
};

class PointerInput : public test::ARTest {
protected:
    NotingView& NewReceiver() {
        auto& view = scene.CreateObject("View").AddComponent<NotingView>();
        // Replaces the receivers set before, unlike AddCallbacks. A view made earlier is therefore
        // tapped no more until it is added again.
        input.Player.SetCallbacks(view);
        input.Player.Enable();
        return view;
    }

    /// All at once, as when the frames are slow.
    void Stroke(const std::vector<Vec2>& path, double seconds) {
        // The duration lies in the events' own times, 10 and 10 + `seconds`, and not in the frames
        // that pass. A stroke of 5 seconds thus takes no longer to test than one of 0.1.
        engine.GetInput().Post({Pressed, path.front(), Seconds(10)});
        for (const Vec2 point : path) engine.GetInput().Post({Moved, point, Seconds(10)});
        engine.GetInput().Post({Released, path.back(), Seconds(10 + seconds)});
        Step(2);
    }
};

TEST_F(PointerInput, OnlyQuickLongStraightStrokesAreSwipes) {
    using enum SwipeDetection::SwipeDirection;
    SwipeDetection swipes(engine.GetInput());
    std::optional<SwipeDetection::SwipeDirection> seen;
    const Connection listener = swipes.SwipeDetected.Connect([&](auto direction) { seen = direction; });

    struct Case {
        Vec2 Stroke;
        double Duration;
        std::optional<SwipeDetection::SwipeDirection> Expected;
    };
    // The cases lie close to the limits: a length of 100 counts and 99 does not, 0.49 seconds are
    // quick enough and 0.5 are not. (-188, 68) is about 20 degrees off the axis and still goes
    // left, while a diagonal has no direction.
    for (const Case& c : std::vector<Case>{{{100, 0}, 0.1, Right},
                                           {{99, 0}, 0.1, {}},
                                           {{300, 0}, 0.5, {}},
                                           {{-188, 68}, 0.1, Left},
                                           {{150, 150}, 0.1, {}},
                                           {{0, 120}, 0.49, Up},
                                           {{10, -120}, 0.1, Down}}) {
        // Without this, the direction of the case before would pass for a result where no swipe is
        // expected.
        seen.reset();
        Stroke({Vec2(200), Vec2(200) + c.Stroke}, c.Duration);
        EXPECT_EQ(seen, c.Expected) << c.Stroke.x << ", " << c.Stroke.y;
    }
}

TEST_F(PointerInput, ATapIsAPressThatHardlyMovesAndIsNotMeantForTheUi) {
    NotingView& view = NewReceiver();
    // Moves by about 5 within a second, which is still a tap, and it is noted where the pointer
    // was released.
    Stroke({{10, 10}, {15, 12}}, 1);
    // Ends where it began but went 80 away in between, so the whole path counts and not just its
    // ends.
    Stroke({{10, 10}, {90, 10}, {10, 10}}, 0.1);
    // Does not move at all, but is held for 5 seconds, which is too long for a tap.
    Stroke({{20, 20}}, 5);
    Tap({30, 30}, true);
    // While escape is held, the tap at (40, 40) is ignored. After its release taps count again.
    engine.GetInput().PostEscape(true);
    Step();
    Tap({40, 40});
    engine.GetInput().PostEscape(false);
    Step();
    Tap({50, 50});
    EXPECT_THAT(view.Taps, ElementsAre(Vec2(15, 12), Vec2(50, 50)));
}

TEST_F(PointerInput, AMaskOrADeviceListRulesBindingsOut) {
    NotingView& view = NewReceiver();
    const std::vector<std::pair<BindingFilter, std::vector<Vec2>>> cases{
        {{.BindingMask = "Gamepad"}, {}},
        {{.Devices = QStringList{"<Joystick>"}}, {}},
        // The pointer's position is bound in the touch scheme only.
        {{.BindingMask = "Keyboard&Mouse"}, {Vec2(0)}},
        {{.BindingMask = "Touch", .Devices = QStringList{"<Touchscreen>"}}, {Vec2(7)}},
    };
    for (const auto& [filter, taps] : cases) {
        input.Player.SetFilter(filter);
        Tap(Vec2(7));
        EXPECT_EQ(std::exchange(view.Taps, {}), taps);
    }
}

TEST_F(PointerInput, OnlyTheLatestActiveReceiverIsTapped) {
    NotingView& first = NewReceiver();
    Tap({1, 1});
    NotingView& second = NewReceiver();
    // The view is registered already; adding it once more must not bring it each tap twice.
    input.Player.AddCallbacks(second);
    Tap({1, 1});
    EXPECT_EQ(first.Taps.size(), 1U);
    EXPECT_THAT(second.Taps, ElementsAre(Vec2(1, 1)));

    second.SetViewActive(false);
    second.Updates = 0;
    Tap({2, 2});
    // An inactive view still follows the pointer's position, but it is neither updated nor told of
    // the tap.
    EXPECT_EQ(second.ScreenTouchPosition(), Vec2(2, 2));
    EXPECT_EQ(second.Updates, 0);
    second.SetViewActive(true);
    input.Player.Disable();
    Tap();
    EXPECT_EQ(second.Taps.size(), 1U);

    input.Enable();
    input.Player.AddCallbacks(first);
    // `second` is destroyed without being removed from the receivers, and the tap has to reach
    // `first` all the same.
    second.Object().Destroy();
    Tap();
    EXPECT_EQ(first.Taps.size(), 2U) << "a destroyed receiver must not be in the way";
}

}  // namespace
}  // namespace kavrel
