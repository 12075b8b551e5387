/*
 * Picks one weighted random action at a time, lets the app run on for a moment, and then reacts to
 * what has become of it. Faults and held-up codes are set by one action and taken back by the
 * reaction to a later one, through two countdowns. Once the services are well again, the reaction
 * also waits for loading signs to go, which is how a download that hangs is found.
 */
#include "resilience/random/RandomUser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "demo/prints/QrCode.h"
#include "simulator/script/VisibleItems.h"

namespace kavrel::test {
namespace {

using namespace std::chrono_literals;
using simulator::FindVisibleItems;
using simulator::VisibleItem;
using Dialog = simulator::SimulatedSystem::Dialog;

// The name is required because taps are counted by it.
bool IsControl(const QQuickItem& item) {
    return !item.objectName().isEmpty() && item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton);
}

}  // namespace

RandomUser::RandomUser(SteppedApp& app, Backend& backend, unsigned seed) : _app(app), _backend(backend), _random(seed) {
    const demo::Print plan = backend.Services.TablePlan();
    app.Phone.World.Lay(plan.Image, plan.Width, app.Phone.World.TableTopCenter());
}

void RandomUser::Act() {
    using Action = void (RandomUser::*)();
    // The shares add up to 1000, so each lot falls to exactly one action.
    static constexpr std::pair<std::size_t, Action> PerThousand[]{
        {504, &RandomUser::TapControl}, {40, &RandomUser::TapAnywhere}, {170, &RandomUser::AimAndTap},
        {80, &RandomUser::Drag},        {35, &RandomUser::PressKey},    {50, &RandomUser::Move},
        {10, &RandomUser::LookAround},  {30, &RandomUser::HoldUpCode},  {4, &RandomUser::FollowLink},
        {50, &RandomUser::Wait},        {12, &RandomUser::TurnPhone},   {15, &RandomUser::Misbehave},
    };
    std::size_t lot = Below(1000);
    for (const auto& [share, action] : PerThousand) {
        // Takes each share off the lot until it fits. A lot of 600 becomes 96 after 504 and 56
        // after 40, and 56 is below 170, so `AimAndTap` runs. The last subtraction may wrap round,
        // but the loop ends there.
        if (std::exchange(lot, lot - share) >= share) continue;
        (this->*action)();
        break;
    }
    // Often the next action comes while the screens are still on their way.
    _app.Pass(OneIn(3) ? 40ms : 400ms);
    React();
}

void RandomUser::TapControl() {
    const auto controls = FindVisibleItems(_app.Window, IsControl);
    if (controls.empty()) return;
    // Of a few drawn, the least used: that finds the rare screens, and a grid's many cells do not crowd out the rest.
    const auto key = [this](const VisibleItem& control) {
        return _app.Scenes.ActiveSceneName() + '/' + control.Item->objectName();
    };
    std::array<VisibleItem, 3> drawn{};
    std::ranges::generate(drawn, [&] { return controls[Below(controls.size())]; });
    const VisibleItem chosen =
        std::ranges::min(drawn, {}, [&](const VisibleItem& control) { return _taps[key(control)]; });
    // Counted even when the home button is then passed over, so that it does not stay the least
    // used and get chosen again and again.
    ++_taps[key(chosen)];
    // A mode takes a while to get into.
    if (chosen.Item->objectName() == "homeButton" && !OneIn(6)) return;

    // Now and then a burst of taps. The logo hides the debug scene behind its tenth tap, so it often gets a long one.
    const bool logo = chosen.Item->objectName() == "eggButton";
    // The logo gets 10 to 13 taps half of the time. Otherwise one choice in twelve gets 2 to 13
    // taps, and the rest get one.
    const std::size_t taps = logo && OneIn(2) ? 10 + Below(4) : OneIn(12) ? 2 + Below(12) : 1;
    // A burst ends where the screen changes, as a person's would.
    const QString scene = _app.Scenes.ActiveSceneName();
    for (std::size_t tap = 0; tap < taps && _app.Scenes.ActiveSceneName() == scene; ++tap) {
        _app.Perform(_app.Fingers.Tap(chosen.Area.center()));
    }
}

void RandomUser::TapAnywhere() {
    _app.Perform(_app.Fingers.Tap(AnyPixel()));
}

void RandomUser::AimAndTap() {
    // Mostly at the floor, on a coarse grid, so that points fall on one another and in line, and things are hit again.
    const Vec3 point{1 + 0.5F * static_cast<float>(Below(4)), OneIn(5) ? Between(0, 2.5F) : 0,
                     1 + 0.5F * static_cast<float>(Below(4))};
    _app.Phone.Body.LookAt(point);
    // The app needs a frame to see the new view before the tap comes.
    _app.Step();
    _app.Perform(_app.Fingers.Tap(QRectF({}, _app.Window.size()).center()));
}

void RandomUser::Drag() {
    const auto controls = FindVisibleItems(_app.Window, IsControl);
    const QPointF from = controls.empty() || OneIn(2) ? AnyPixel() : controls[Below(controls.size())].Area.center();
    _app.Perform(_app.Fingers.Drag(from, AnyPixel() - from));
}

void RandomUser::PressKey() {
    static constexpr std::array Keys{Qt::Key_Escape, Qt::Key_Back,  Qt::Key_Backspace, Qt::Key_Return,
                                     Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Down};
    // Some could be mistaken for placeholders or markup, and the last is one character in two
    // UTF-16 units.
    static const QStringList texts{"a", "1", " ", "ß", "{0}%1", "<b>", "\U0001F6C1"};
    if (OneIn(2)) return _app.Perform(_app.Fingers.Press(Keys.at(Below(Keys.size()))));
    _app.Fingers.Type(texts[static_cast<qsizetype>(Below(texts.size()))]);
}

void RandomUser::Move() {
    simulator::Phone& body = _app.Phone.Body;
    const simulator::Room& room = _app.Phone.World;
    body.Position = room.KeepInside({Between(0, 4), Between(0.5F, 2), Between(0, 3)});
    // The printed plan lies there since the constructor, so this brings its code or picture before
    // the camera.
    if (OneIn(3)) return body.LookAt(room.TableTopCenter());
    body.Turn(Between(-180, 180), Between(-120, 120));
}

void RandomUser::LookAround() {
    if (_app.Tracking.IsRunning()) _app.ScanRoom();
}

void RandomUser::HoldUpCode() {
    _app.Phone.Body.HeldPicture = demo::DrawQrCode(AnyCode());
    // The reaction to this same action already takes one off, so the picture stays for seven more
    // actions.
    _holdLeft = 8;
}

void RandomUser::FollowLink() {
    _app.Phone.System.ActivateLink(AnyCode());
}

void RandomUser::Wait() {
    _backend.SessionAge = _backend.SessionAge.load() + 10s;
    _app.Pass(OneIn(10) ? 100s : 3s);
}

void RandomUser::Misbehave() {
    // Relies on `Empty` being the last kind; one added behind it would never be drawn.
    constexpr std::size_t FaultKinds = static_cast<std::size_t>(demo::Fault::Empty) + 1;
    _troubleLeft = 15;
    // What was downloaded before has to be fetched again, and so meets the trouble.
    _backend.EmptyCache();
    switch (Below(4)) {
        case 0:
            _app.Phone.System.Online = false;
            break;
        case 1:
            _app.Phone.System.CameraAllowed = false;
            break;
        default:
            _backend.Traffic.Fail("/", OneIn(2) ? demo::Fault::Stalled : static_cast<demo::Fault>(Below(FaultKinds)));
    }
}

void RandomUser::React() {
    simulator::SimulatedSystem& system = _app.Phone.System;
    const bool showsDialog = system.property("dialog").value<Dialog>() != Dialog::None;
    if (showsDialog && OneIn(2)) system.AnswerPermission(system.CameraAllowed || OneIn(2));
    // `exchange` returns the scene of the previous reaction, which is empty at first, so the
    // opening scene counts as new too.
    if (std::exchange(_scene, _app.Scenes.ActiveSceneName()) != _app.Scenes.ActiveSceneName() && !OneIn(3))
        LookAround();
    // Both countdowns run on below zero when nothing is pending, and so hit 0 just once after
    // being set.
    if (--_holdLeft == 0) _app.Phone.Body.HeldPicture = {};
    if (--_troubleLeft == 0) {
        system.Online = true;
        _backend.Traffic.Heal();
    }
    // During trouble a download may rightly never end, so waiting for it would prove nothing.
    if (_troubleLeft > 0 || OneIn(4)) return;
    const auto isWaitingSign = [](const QQuickItem& item) {
        static const QStringList names{"loadingPanel", "progressPanel", "skeletonCell"};
        return names.contains(item.objectName());
    };
    if (!_app.RunUntil([&] { return FindVisibleItems(_app.Window, isWaitingSign).empty(); })) {
        throw Error("The app waits for ever in " + _app.Scenes.ActiveSceneName() + ", though its services answer.");
    }
}

QString RandomUser::AnyCode() {
    const demo::DemoServices& services = _backend.Services;
    const QStringList codes{services.TileLink(), services.ProjectLink(), services.SessionLink()};
    const QString& code = codes[static_cast<qsizetype>(Below(codes.size()))];
    // Cuts 0 to 7 characters off the end, so that damaged codes turn up as well.
    return OneIn(4) ? code.chopped(static_cast<qsizetype>(Below(8))) : code;
}

QPointF RandomUser::AnyPixel() {
    // The last pixel is at width - 1, which the factor of 1 reaches exactly.
    return {Between(0, 1) * static_cast<float>(_app.Window.width() - 1),
            Between(0, 1) * static_cast<float>(_app.Window.height() - 1)};
}

}  // namespace kavrel::test
