/*
 * Hands out queued events in order until one is a press, and keeps the pointer and Escape state
 * that goes with them.
 */
#include "engine/Input.h"

#include "platform/Log.h"

namespace kavrel {

void Input::Process() {
    _escapeReleased = false;
    bool enough = false;
    // From a move, a press and a release, this frame takes the first two and leaves the release
    // for the next.
    while (!_queue.empty() && !enough) {
        const auto event = _queue.front();
        _queue.pop_front();
        Log::Guarded([&] { enough = std::visit([this](const auto& queued) { return Deliver(queued); }, event); });
    }
}

bool Input::Deliver(const PointerEvent& event) {
    const bool pressed = event.Step == PointerEvent::Phase::Pressed;
    _pointerPosition = event.Position;
    // Moves and releases keep the answer of the press they follow.
    if (pressed) _overUi = event.OverUi;
    Pointer.Raise(event);
    return pressed;
}

bool Input::Deliver(bool escapeDown) {
    _escapeHeld = escapeDown;
    if (escapeDown) {
        EscapePressed.Raise();
    } else {
        _escapeReleased = true;
    }
    return escapeDown;
}

}  // namespace kavrel
