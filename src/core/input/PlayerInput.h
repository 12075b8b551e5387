#pragma once

#include <vector>

#include "core/input/InputActionMap.h"
#include "platform/WeakRef.h"

namespace kavrel {

/// Delivers taps and the pointer's position to the active view; one for each scene. A view takes over with
///
///     input.Player.SetCallbacks(*this);
///     input.Player.Enable();
class PlayerInput {
public:
    class IPlayerActions {
    public:
        virtual void OnAction(const InputAction::CallbackContext& context) = 0;
        virtual void OnTouchPoint(const InputAction::CallbackContext& context) = 0;

    protected:
        ~IPlayerActions() = default;
    };

    /// A receiver is a `Referable` too, and is held weakly: it need not unregister before it goes.
    class PlayerActions : public InputActionMap {
    public:
        explicit PlayerActions(Input& input);

        InputAction& Action;
        InputAction& TouchPoint;

        /// Adding a receiver twice changes nothing.
        template <std::derived_from<IPlayerActions> T>
        void AddCallbacks(T& receiver) {
            Register(receiver, &receiver);
        }

        /// Makes `receiver` the only one.
        template <std::derived_from<IPlayerActions> T>
        void SetCallbacks(T& receiver) {
            _registrations.clear();
            AddCallbacks(receiver);
        }

        void UnregisterCallbacks(const IPlayerActions& receiver);

    private:
        struct Registration {
            const IPlayerActions* Receiver;
            Connection Action;
            Connection TouchPoint;
        };

        void Register(IPlayerActions& receiver, const WeakRef<Referable>& life);

        std::vector<Registration> _registrations;
    };

    explicit PlayerInput(Input& input) : Player(input) {}

    void Enable() { Player.Enable(); }

    PlayerActions Player;
};

}  // namespace kavrel
