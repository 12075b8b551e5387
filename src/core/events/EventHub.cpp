/*
 * Delivers a message to a list of recipients that is worked out once for its class and then
 * reused. The lock covers the lists but not the delivery, so a handler may subscribe, unsubscribe
 * or publish in its turn. Changing the subscriptions drops the remembered lists.
 */
#include "core/events/EventHub.h"

#include <algorithm>
#include <iterator>

namespace kavrel {

void EventHub::Add(EventSubscription subscription) {
    const std::scoped_lock lock(_subscriptionsPadlock);
    _subscriptions.push_back(std::make_shared<const EventSubscription>(std::move(subscription)));
    _recipients.clear();
}

void EventHub::Unsubscribe(const EventSubscriptionToken& subscriptionToken) {
    if (!subscriptionToken) throw ArgumentError("subscriptionToken");

    // Outlives the lock, because what the handler has captured may unsubscribe as it goes.
    std::shared_ptr<const EventSubscription> removed;
    const std::scoped_lock lock(_subscriptionsPadlock);
    const auto found = std::ranges::find(_subscriptions, subscriptionToken, &EventSubscription::SubscriptionToken);
    // An unknown or already removed token is ignored; only an empty one is an error.
    if (found == _subscriptions.end()) return;
    removed = std::move(*found);
    _subscriptions.erase(found);
    _recipients.clear();
}

void EventHub::Publish(const IEventMessage& message) {
    // Shares ownership of the list, so a change during delivery cannot pull it away. A handler
    // removed meanwhile may still get this message.
    const auto recipients = RecipientsOf(message);
    _messageProxy.NotifyDeliveryStarted(message);
    for (const auto& subscription : *recipients) {
        // Caught for each recipient, so that one failure does not keep the message from the rest.
        try {
            _messageProxy.Deliver(message, *subscription);
        } catch (...) {
            _subscriberErrorHandler.Handle(message, std::current_exception());
        }
    }
}

std::shared_ptr<const EventHub::SubscriptionList> EventHub::RecipientsOf(const IEventMessage& message) {
    const std::scoped_lock lock(_subscriptionsPadlock);
    // The key is the message's dynamic class. `ShouldAttemptDelivery` is asked only for the first
    // message of a class, so its answer must not depend on the message's contents.
    auto& recipients = _recipients[&typeid(message)];
    if (!recipients) {
        SubscriptionList matching;
        std::ranges::copy_if(_subscriptions, std::back_inserter(matching),
                             [&](const auto& subscription) { return subscription->ShouldAttemptDelivery(message); });
        recipients = std::make_shared<const SubscriptionList>(std::move(matching));
    }
    return recipients;
}

}  // namespace kavrel
