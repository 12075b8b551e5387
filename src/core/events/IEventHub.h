#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "core/events/IEventMessage.h"
#include "platform/Errors.h"
#include "platform/WeakRef.h"

namespace kavrel {

class IEventHub;

/// Names one subscription. Letting go of it does not end the subscription; `Subscriptions` does that.
class EventSubscriptionToken {
public:
    /// An empty token.
    EventSubscriptionToken() = default;
    /// A token unlike any other.
    explicit EventSubscriptionToken(IEventHub& hub);

    /// Unsubscribes, if the hub still exists.
    void Dispose() const;

    explicit operator bool() const { return _id != 0; }
    bool operator==(const EventSubscriptionToken& other) const { return _id == other._id; }

private:
    WeakRef<IEventHub> _hub;
    std::uint64_t _id = 0;
};

/// A handler, and the class of message that it is for.
struct EventSubscription {
    EventSubscriptionToken SubscriptionToken;
    /// Goes by the message's class alone, so the hub may remember the answer.
    bool (*ShouldAttemptDelivery)(const IEventMessage&);
    std::function<void(const IEventMessage&)> Deliver;
};

/// The app-wide publish/subscribe hub. Safe on any thread.
class IEventHub : public Referable {
public:
    virtual ~IEventHub() = default;

    /// Calls `deliveryAction` for every message that is a `TMessage`, until the token is handed back.
    /// A handler that captures an object belongs in that object's `Subscriptions` instead.
    template <std::derived_from<IEventMessage> TMessage>
    EventSubscriptionToken Subscribe(std::function<void(const TMessage&)> deliveryAction) {
        if (!deliveryAction) throw ArgumentError("deliveryAction");
        EventSubscriptionToken token(*this);
        Add({token, [](const IEventMessage& message) { return dynamic_cast<const TMessage*>(&message) != nullptr; },
             [action = std::move(deliveryAction)](const IEventMessage& message) {
                 action(static_cast<const TMessage&>(message));
             }});
        return token;
    }

    /// An unknown token changes nothing. A message that is being delivered still reaches the subscription.
    virtual void Unsubscribe(const EventSubscriptionToken& subscriptionToken) = 0;

    void UnsubscribeAll(std::span<const EventSubscriptionToken> tokens) {
        for (const auto& token : tokens) Unsubscribe(token);
    }

    /// Shows `message` to the tap, then calls its handlers at once, in the order they subscribed. A handler may
    /// subscribe, unsubscribe and publish. Its exception is dropped; one from the tap reaches the caller.
    virtual void Publish(const IEventMessage& message) = 0;

private:
    virtual void Add(EventSubscription subscription) = 0;
};

}  // namespace kavrel
