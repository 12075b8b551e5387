/*
 * Plays the lines of a script one by one, in a coroutine that hands control back to the app
 * between frames. Run adds the script's name and line to a failure and stops there; Execute
 * chooses the action, which moves the simulated phone, sends input through the hand, waits, or
 * writes JSON to standard output. Positions for input are looked up in the live window just before
 * use, since earlier commands may have changed it.
 */
#include "simulator/script/ScriptRunner.h"

#include <iostream>

#include <QBuffer>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "simulator/script/VisibleItems.h"

namespace kavrel::simulator {
namespace {

using namespace std::chrono_literals;

void WriteLine(const Json& value) {
    // The flush lets a program that reads through a pipe see each answer at once.
    std::cout << value.dump() << '\n' << std::flush;
}

Json ToJson(Vec3 point) {
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0.0 and would be
    // printed with its sign.
    const auto toTenthOfMillimetre = [](double metres) { return std::round(metres * 1e4) / 1e4 + 0.0; };
    return {toTenthOfMillimetre(point.x), toTenthOfMillimetre(point.y), toTenthOfMillimetre(point.z)};
}

QImage ReadPicture(const QString& path) {
    return Images::Decode(Files::Read(path));
}

// The flag is shared because AwaitDrawn may give up and end while this task is still waiting to
// set it.
Task<> MarkDrawn(Clock& clock, std::shared_ptr<bool> drawn) {
    co_await clock.Drawn();
    *drawn = true;
}

}  // namespace

// The clock reference is declared before the hand and so is bound by the time the hand receives
// it.
ScriptRunner::ScriptRunner(SimulatedPhone& phone, SimulatorWindow& window, Engine& engine, FrameLoop& loop)
    : _phone(phone),
      _window(window),
      _engine(engine),
      _clock(engine.GetClock()),
      _hand(window.Window(), _clock),
      _statistics(loop, phone.Tracking) {}

// Takes the script by value, so that its lines live in the coroutine for as long as it is
// suspended.
Task<> ScriptRunner::Run(Script script) {
    while (!_window.Window().isExposed()) co_await _clock.NextFrame();
    co_await Frames(3);
    for (const ScriptLine& line : script.Lines) {
        try {
            co_await Execute(line);
        } catch (const OperationCancelled&) {
            // Handled ahead of the general case, so that a cancellation passes up unchanged
            // instead of being reported as a failed command.
            throw;
        } catch (const std::exception& error) {
            throw Error(script.Place(line.Number) + line.Command + " failed: " + error.what());
        }
        // Three ends: what a command sets off in the first frame, such as a scene change, has been drawn by the last.
        co_await Frames(3);
    }
}

Task<> ScriptRunner::Execute(ScriptLine line) {
    const QString& command = line.Command;
    // Empty when there is no argument, which is how tap and hold tell their short forms from the
    // long ones.
    const QString first = line.Arguments.value(0);
    if (command == "stand") {
        _phone.Body.Position = line.PointAt(0);
    } else if (command == "look") {
        _phone.Body.LookAt(line.PointAt(0));
    } else if (command == "pan") {
        co_await Pan(line.PointAt(0), Seconds(line.NumberAt(3)));
    } else if (command == "scan") {
        co_await Scan();
    } else if (command == "tap") {
        const QQuickItem& screen = _window.PhoneScreen();
        const Vec2 center = _engine.ScreenCenter();
        // The engine's y runs upwards and the item's downwards: on a screen 800 high, a centre at
        // y 300 is pixel 500.
        const QPointF pixel = first.isEmpty() ? QPointF(center.x, screen.height() - center.y)
                                              : QPointF(line.NumberAt(0), line.NumberAt(1));
        if (!screen.contains(pixel)) throw ArgumentError("that pixel is not on the screen");
        co_await _hand.Tap(screen.mapToScene(pixel));
    } else if (command == "click") {
        // Without a number the argument is empty and converts to 0, the first item in reading
        // order.
        co_await _hand.Tap(co_await Aim(first, line.Arguments.value(1).toInt()));
    } else if (command == "drag") {
        co_await _hand.Drag(co_await Aim(first, 0), {line.NumberAt(1), line.NumberAt(2)});
    } else if (command == "type") {
        _hand.Type(first);
    } else if (command == "key") {
        // The parser accepts no other key name, so the argument need not be read.
        co_await _hand.Press(Qt::Key_Escape);
    } else if (command == "hold") {
        _phone.Body.HeldPicture = first.isEmpty() ? QImage() : ReadPicture(first);
    } else if (command == "lay") {
        _phone.World.Lay(ReadPicture(first), line.NumberAt(1), line.PointAt(2));
    } else if (command == "wait") {
        co_await _clock.Delay(Seconds(line.NumberAt(0)));
    } else if (command == "await") {
        co_await AwaitItem(first);
    } else if (command == "drawn") {
        co_await AwaitDrawn();
    } else if (command == "print") {
        WriteLine(Texts(first));
    } else if (command == "bounds") {
        WriteLine(RoomBounds(first));
    } else if (command == "stats") {
        WriteLine(_statistics.Take());
    } else if (command == "screenshot") {
        Screenshot(first);
    }
}

Task<> ScriptRunner::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await _clock.NextFrame();
}

Task<> ScriptRunner::Pan(Vec3 target, Seconds duration) {
    Phone& body = _phone.Body;
    // Starts from the point straight ahead at the target's distance, so that the view turns from
    // where it is instead of jumping.
    const Vec3 from = body.Position + body.CameraPose().Forward() * glm::distance(body.Position, target);
    // Progress follows the clock, not the number of frames: 0.5 s into a pan of 2 s mixes in a
    // quarter of the way. A duration of zero skips the loop, and with it the division.
    for (const Seconds start = _clock.Now(); _clock.Now() - start < duration;) {
        body.LookAt(glm::mix(from, target, static_cast<float>((_clock.Now() - start) / duration)));
        co_await _clock.NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact aim is set here.
    body.LookAt(target);
}

Task<> ScriptRunner::Scan() {
    if (!_phone.Tracking.IsRunning()) throw InvalidOperationError("no AR session is running");
    const Phone before = _phone.Body;
    for (const Pose& pose : _phone.Tracking.ScanPoses()) {
        _phone.Body.SetPose(pose);
        // Each pose is held until the next frame, which gives the tracking a chance to look from
        // it.
        co_await _clock.NextFrame();
    }
    // Put back before the check, so that a scan which found too little still leaves the phone
    // where it stood.
    _phone.Body = before;
    if (!_phone.Tracking.HasFoundRoom()) throw InvalidOperationError("the floor and the walls were not found");
}

Task<> ScriptRunner::AwaitItem(QString name) {
    const Seconds limit = _clock.Now() + 30s;
    // Looks before it checks the time, so an item that is already visible costs no frame.
    while (FindVisibleItems(_window.Window(), name).empty()) {
        if (_clock.Now() > limit) throw Error("no item named \"" + name + "\" became visible within 30 s");
        co_await _clock.NextFrame();
    }
}

Task<> ScriptRunner::AwaitDrawn() {
    const auto drawn = std::make_shared<bool>(false);
    // Runs alongside the loop below, which can then enforce the limit; awaiting the clock's Drawn
    // here directly would have none.
    Spawn(MarkDrawn(_clock, drawn));
    const Seconds limit = _clock.Now() + 30s;
    while (!*drawn) {
        if (_clock.Now() > limit) throw Error("the picture did not show the whole scene within 30 s");
        co_await _clock.NextFrame();
    }
    // The frame whose picture first shows it all is drawn by the end of the frame in which that was found.
    co_await _clock.EndOfFrame();
}

Task<QPointF> ScriptRunner::Aim(QString name, int index) {
    const Seconds limit = _clock.Now() + 2s;
    QRectF before;
    while (true) {
        const auto items = FindVisibleItems(_window.Window(), name);
        // The index counts from 0, so with two visible items index 2 fails. The search is repeated
        // on each pass, and an item that disappears meanwhile ends the wait with this error.
        if (index >= std::ssize(items)) {
            throw Error(items.empty() ? "there is no visible item named \"" + name + '"'
                                      : QString("only %1 items named \"%2\" are visible").arg(items.size()).arg(name));
        }
        const QRectF area = items[static_cast<std::size_t>(index)].Area;
        // The first pass cannot match, since a found area is never empty and the remembered one
        // starts empty. After 2 s the aim is taken even if the item still moves.
        if (area == std::exchange(before, area) || _clock.Now() > limit) co_return area.center();
        co_await Frames(2);
    }
}

Json ScriptRunner::Texts(const QString& name) const {
    Json texts = Json::array();
    for (const VisibleItem& item : FindVisibleItems(_window.Window(), name)) texts.push_back(item.Text());
    return texts;
}

Json ScriptRunner::RoomBounds(const QString& objectName) const {
    SceneObject* object = _engine.FindObject(objectName);
    const Camera* camera = _engine.MainCamera();
    if (!object || !camera) throw Error("there is no active scene object named \"" + objectName + '"');

    const Pose origin = _phone.Tracking.SessionOrigin();
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Skip)) {
        // Leaves out what the camera does not draw, so hidden helper layers do not widen the
        // bounds.
        if (!renderer->GetMesh() || !camera->CullingMask.Contains(renderer->Object().ObjectLayer)) continue;
        for (const Vec3 vertex : renderer->GetMesh()->Data().Vertices) {
            // Scene units are first scaled down to the session's, then placed in the room: at a
            // world scale of 10, a scene x of 25 is 2.5 from the session's origin.
            points.push_back(origin * (renderer->Object().TransformPoint(vertex) / camera->WorldScale));
        }
    }
    if (points.empty()) throw Error('"' + objectName + "\" has no meshes");
    const Bounds bounds = Bounds::Around(points);
    return {{"min", ToJson(bounds.Min)}, {"max", ToJson(bounds.Max)}};
}

void ScriptRunner::Screenshot(const QString& path) const {
    const QImage whole = _window.Window().grabWindow();
    // The grabbed image is in device pixels, so a screen of 400 by 800 at a ratio of 2 needs 800
    // by 1600. The crop starts at the window's top left corner and relies on the phone screen
    // lying there.
    const QSizeF pixels = _window.PhoneScreen().size() * _window.Window().devicePixelRatio();
    QBuffer png;
    if (!whole.copy({QPoint(), pixels.toSize()}).convertToFormat(QImage::Format_RGB32).save(&png, "PNG", 80)) {
        throw Error("the window could not be read");
    }
    Files::Write(path, png.data());
}

}  // namespace kavrel::simulator
