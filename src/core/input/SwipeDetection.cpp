/*
 * Measures the stroke between a contact's press and its release, and raises a direction if it was
 * long, quick and close enough to an axis.
 */
#include "core/input/SwipeDetection.h"

#include <cmath>

namespace kavrel {
namespace {

constexpr float MinimumLength = 100;
constexpr Seconds MaximumDuration{0.5};
/// The cosine of the widest angle to an axis, about 26 degrees.
constexpr float DirectionThreshold = 0.9F;

}  // namespace

SwipeDetection::SwipeDetection(Input& input)
    : _input(input),
      _contact(_input.Swipe.Contact.Triggered.Connect([this](const auto& context) { OnContact(context); })) {
    _input.Enable();
}

void SwipeDetection::OnContact(const InputAction::CallbackContext& context) {
    if (context.Step == InputAction::Phase::Started) {
        _swipeStartPoint = context.Position;
        _swipeStartTime = context.Time;
    }
    // `Contact` is a `Button` action, so its release arrives as `Cancelled`; `Performed` comes
    // with the press, before there is any stroke.
    if (context.Step != InputAction::Phase::Cancelled) return;

    const Vec2 stroke = context.Position - _swipeStartPoint;
    if (glm::length(stroke) < MinimumLength || context.Time - _swipeStartTime >= MaximumDuration) return;

    const Vec2 direction = Normalized(stroke);
    // A stroke of (30, 120) normalizes to about (0.24, 0.97) and counts as up; (100, 100) gives
    // 0.71 on both axes and raises nothing.
    if (std::abs(direction.y) > DirectionThreshold) {
        SwipeDetected.Raise(direction.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else if (std::abs(direction.x) > DirectionThreshold) {
        SwipeDetected.Raise(direction.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    }
}

}  // namespace kavrel
