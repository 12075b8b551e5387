/*
 * Connects a receiver's two callbacks to the signals of the player's actions, keeping one
 * registration for each receiver.
 */
#include "core/input/PlayerInput.h"

namespace kavrel {

PlayerInput::PlayerActions::PlayerActions(Input& input)
    : InputActionMap(input, ActionMapDescription::Player()),
      Action(FindAction("Action")),
      TouchPoint(FindAction("TouchPoint")) {}

void PlayerInput::PlayerActions::UnregisterCallbacks(const IPlayerActions& receiver) {
    std::erase_if(_registrations, [&](const Registration& entry) { return entry.Receiver == &receiver; });
}

void PlayerInput::PlayerActions::Register(IPlayerActions& receiver, const WeakRef<Referable>& life) {
    // Without this, a receiver added twice would hear everything twice. Adding it again moves it
    // to the end of the list.
    UnregisterCallbacks(receiver);
    const auto forwardTo = [&](auto callback) {
        return [&receiver, life, callback](const InputAction::CallbackContext& context) {
            // The registration can outlast its receiver, so `life` is checked before the reference
            // is used.
            if (life) (receiver.*callback)(context);
        };
    };
    _registrations.push_back({&receiver, Action.Triggered.Connect(forwardTo(&IPlayerActions::OnAction)),
                              TouchPoint.Triggered.Connect(forwardTo(&IPlayerActions::OnTouchPoint))});
}

}  // namespace kavrel
