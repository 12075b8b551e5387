#include "core/input/InputAction.h"

#include <algorithm>
#include <utility>

namespace kavrel {

using Kind = ActionDescription::Kind;

// The engine has one pointer, for the finger, the pen and the mouse alike. Other controls never report.
void InputAction::Bind(const BindingFilter& filter) {
    const auto isBoundToAny = [&](const QStringList& paths) {
        return std::ranges::any_of(_description.Bindings, [&](const InputBinding& binding) {
            return paths.contains(binding.Path) && filter.Admits(binding);
        });
    };
    _readsPosition = isBoundToAny({"<Pointer>/position"});
    _readsContact = isBoundToAny({"<Pointer>/press", "<Mouse>/leftButton", "<Touchscreen>/primaryTouch/tap"});
}

void InputAction::Begin(Vec2 pointerPosition) {
    _press.reset();
    _position.reset();
    if (_description.Type == Kind::Value && _readsPosition) Triggered.Raise({.Position = pointerPosition});
}

void InputAction::OnPosition(const PointerEvent& event) {
    if (!_readsPosition) return;
    // A press always tells its place, for a receiver that has come since the pointer last moved.
    const bool moved = std::exchange(_position, event.Position) != event.Position;
    if (moved || event.Step == PointerEvent::Phase::Pressed) Raise(Phase::Performed, event);
}

void InputAction::OnContact(const PointerEvent& event) {
    if (!_readsContact) return;
    if (event.Step == PointerEvent::Phase::Pressed) {
        _press = event;
        Raise(Phase::Started, event);
        if (_description.Type == Kind::Button) Raise(Phase::Performed, event);
        return;
    }
    if (!_press) return;

    const bool isTap = _description.Type == Kind::Tap;
    const bool spoilt = isTap && (glm::distance(event.Position, _press->Position) > TapRadius ||
                                  event.Time - _press->Time > MaxTapDuration);
    if (!spoilt && event.Step != PointerEvent::Phase::Released) return;
    _press.reset();
    Raise(isTap && !spoilt ? Phase::Performed : Phase::Cancelled, event);
}

}  // namespace kavrel
