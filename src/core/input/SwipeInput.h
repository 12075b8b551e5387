#pragma once

#include "core/input/InputActionMap.h"

namespace kavrel {

/// The pointer's contact and position, whether it is over the UI or not.
class SwipeInput {
public:
    class SwipeActions : public InputActionMap {
    public:
        explicit SwipeActions(Input& input) : InputActionMap(input, ActionMapDescription::Swipe()) {}

        InputAction& ContactPosition = FindAction("ContactPosition");
        InputAction& Contact = FindAction("Contact");
    };

    explicit SwipeInput(Input& input) : Swipe(input) {}

    void Enable() { Swipe.Enable(); }

    SwipeActions Swipe;
};

}  // namespace kavrel
