#pragma once

#include "core/input/SwipeInput.h"

namespace kavrel {

/// Recognises quick, straight swipes anywhere on the screen, for as long as it lives. One for each scene.
class SwipeDetection {
public:
    /// The way the finger moves.
    enum class SwipeDirection { Left, Right, Up, Down };

    explicit SwipeDetection(Input& input);

    Signal<SwipeDirection> SwipeDetected;

private:
    void OnContact(const InputAction::CallbackContext& context);

    SwipeInput _input;
    Vec2 _swipeStartPoint{};
    Seconds _swipeStartTime{};
    Connection _contact;
};

}  // namespace kavrel
