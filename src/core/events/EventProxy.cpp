/*
 * Calls a subscription's handler, and shows messages to tap listeners that live only as long as
 * the `Connection` returned at registration.
 */
#include "core/events/EventProxy.h"

namespace kavrel {

void EventProxy::Deliver(const IEventMessage& message, const EventSubscription& subscription) {
    subscription.Deliver(message);
}

void EventProxy::NotifyDeliveryStarted(const IEventMessage& message) {
    std::unique_lock lock(_lock);
    const auto listeners = _listeners;
    // Released before the calls, so a listener can register another without deadlock; the copy
    // keeps the loop unaffected.
    lock.unlock();
    for (const auto& weak : listeners) {
        if (const auto listener = weak.lock()) (*listener)(message);
    }
}

Connection EventProxy::OnProxyMessageReceived(Listener listener) {
    auto owned = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(_lock);
    std::erase_if(_listeners, [](const auto& weak) { return weak.expired(); });
    _listeners.emplace_back(owned);
    return Connection(std::move(owned));
}

}  // namespace kavrel
