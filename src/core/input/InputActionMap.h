#pragma once

#include <deque>
#include <vector>

#include "core/input/InputAction.h"

namespace kavrel {

/// The actions of one description, fed from the engine's input while the map is enabled. It starts disabled.
class InputActionMap {
public:
    InputActionMap(Input& input, const ActionMapDescription& description);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    /// A press that began before this call is not reported.
    void Enable();
    void Disable() { _pointer.Disconnect(); }
    bool IsEnabled() const { return static_cast<bool>(_pointer); }

    const std::vector<ControlScheme>& ControlSchemes() const { return _controlSchemes; }
    const BindingFilter& Filter() const { return _filter; }
    /// Narrows the actions to the bindings of one control scheme, or of certain devices. At first all count.
    void SetFilter(BindingFilter filter);

    /// Throws `ArgumentError` for a name that the description lacks.
    InputAction& FindAction(const QString& name);

private:
    void OnPointer(const PointerEvent& event);

    Input& _input;
    std::vector<ControlScheme> _controlSchemes;
    BindingFilter _filter;
    std::deque<InputAction> _actions;
    Connection _pointer;
};

}  // namespace kavrel
