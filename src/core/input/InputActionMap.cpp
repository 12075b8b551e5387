/*
 * Builds one action for each description entry and passes pointer events to them while a
 * connection to the input exists. That connection is itself the enabled state.
 */
#include "core/input/InputActionMap.h"

#include <algorithm>
#include <utility>

#include "platform/Errors.h"

namespace kavrel {

InputActionMap::InputActionMap(Input& input, const ActionMapDescription& description)
    : _input(input), _controlSchemes(description.ControlSchemes) {
    for (const ActionDescription& action : description.Actions) _actions.emplace_back(action).Bind(_filter);
}

void InputActionMap::SetFilter(BindingFilter filter) {
    _filter = std::move(filter);
    for (InputAction& action : _actions) action.Bind(_filter);
}

void InputActionMap::Enable() {
    // Beginning again would forget a press in progress, and its release would then go unreported.
    if (IsEnabled()) return;
    _pointer = _input.Pointer.Connect([this](const PointerEvent& event) { OnPointer(event); });
    // Clears what was left from before a `Disable`. `Value` actions that read the position raise
    // it here, so receivers must be connected beforehand to get it.
    for (InputAction& action : _actions) action.Begin(_input.PointerPosition());
}

InputAction& InputActionMap::FindAction(const QString& name) {
    const auto found = std::ranges::find(_actions, name, &InputAction::Name);
    if (found == _actions.end()) throw ArgumentError("There is no input action named " + name);
    return *found;
}

void InputActionMap::OnPointer(const PointerEvent& event) {
    // Positions first, so that whoever hears of a tap knows where it is.
    for (InputAction& action : _actions) action.OnPosition(event);
    for (InputAction& action : _actions) action.OnContact(event);
}

}  // namespace kavrel
