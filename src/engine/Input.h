#pragma once

#include <deque>
#include <variant>

#include "engine/SceneMath.h"
#include "platform/Clock.h"
#include "platform/Signal.h"

namespace kavrel {

/// One step of the first finger, the pen or the left mouse button.
struct PointerEvent {
    enum class Phase { Pressed, Moved, Released };

    Phase Step = Phase::Moved;
    Vec2 Position{};  ///< screen pixels, from the bottom left
    Seconds Time{};   ///< the device's time stamp; only differences mean anything
    /// For a press: a control or a panel took it.
    bool OverUi = false;
};

/// The pointer and the Escape (or Back) key. Events are queued as they come and handed out at the start of a frame.
/// A frame ends its share at a press, so every update sees a press before its release is delivered.
class Input {
public:
    void Post(const PointerEvent& event) { _queue.emplace_back(event); }
    void PostEscape(bool down) { _queue.emplace_back(down); }
    /// Called by the engine.
    void Process();

    Vec2 PointerPosition() const { return _pointerPosition; }
    /// Whether the latest press was taken by the UI.
    bool IsPointerOverUi() const { return _overUi; }
    /// Whether Escape is held, or was pressed or released in this frame.
    bool IsEscapeActive() const { return _escapeHeld || _escapeReleased; }

    /// Every pointer event, over the UI or not.
    Signal<const PointerEvent&> Pointer;
    /// A panel listens while it is shown. One that the key itself brings up does not hear that same press.
    Signal<> EscapePressed;

private:
    /// True when the frame's share ends with this event.
    bool Deliver(const PointerEvent& event);
    bool Deliver(bool escapeDown);

    std::deque<std::variant<PointerEvent, bool>> _queue;
    Vec2 _pointerPosition{};
    bool _overUi = false;
    bool _escapeHeld = false;
    bool _escapeReleased = false;
};

}  // namespace kavrel
