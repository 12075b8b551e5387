#pragma once

#include <optional>
#include <utility>

#include "core/input/ActionMapDescription.h"
#include "engine/Input.h"
#include "platform/Signal.h"

namespace kavrel {

/// Turns the pointer's events into the phases of one action. An `InputActionMap` owns and feeds it.
class InputAction {
public:
    enum class Phase { Started, Performed, Cancelled };

    struct CallbackContext {
        Phase Step = Phase::Performed;
        Vec2 Position{};  ///< of the pointer, in screen pixels
        Seconds Time{};   ///< the device's time stamp
    };

    /// How far, in pixels, the pointer may stray during a tap, and how long it may stay down.
    static constexpr float TapRadius = 20;
    static constexpr Seconds MaxTapDuration{2};

    explicit InputAction(ActionDescription description) : _description(std::move(description)) {}

    const QString& Name() const { return _description.Name; }

    Signal<const CallbackContext&> Triggered;

private:
    friend class InputActionMap;

    void Bind(const BindingFilter& filter);
    void Begin(Vec2 pointerPosition);
    void OnPosition(const PointerEvent& event);
    void OnContact(const PointerEvent& event);
    void Raise(Phase phase, const PointerEvent& event) const { Triggered.Raise({phase, event.Position, event.Time}); }

    ActionDescription _description;
    bool _readsPosition = false;
    bool _readsContact = false;
    std::optional<Vec2> _position;
    std::optional<PointerEvent> _press;
};

}  // namespace kavrel
