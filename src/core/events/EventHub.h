/*
 * Holds the subscriptions together with lists of recipients derived from them. Both contain shared
 * pointers to the same immutable subscriptions, so a delivery under way can go on using one that
 * has been removed.
 */
#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/events/EventProxy.h"
#include "core/events/IEventHub.h"
#include "core/events/ISubscriberErrorHandler.h"

namespace kavrel {

class EventHub final : public IEventHub {
public:
    /// `messageProxy` must outlive the hub.
    explicit EventHub(IEventMessageProxy& messageProxy) : _messageProxy(messageProxy) {}
    // Done in the destructor's body, while the hub's own members still exist.
    ~EventHub() override { ExpireReferences(); }

    void Unsubscribe(const EventSubscriptionToken& subscriptionToken) override;
    void Publish(const IEventMessage& message) override;

private:
    using SubscriptionList = std::vector<std::shared_ptr<const EventSubscription>>;

    void Add(EventSubscription subscription) override;
    std::shared_ptr<const SubscriptionList> RecipientsOf(const IEventMessage& message);

    IEventMessageProxy& _messageProxy;
    DefaultSubscriberErrorHandler _subscriberErrorHandler;
    // Guards both `_subscriptions` and `_recipients`, which must change together. It is not
    // recursive, so no handler may be called while it is held.
    std::mutex _subscriptionsPadlock;
    SubscriptionList _subscriptions;
    /// Who takes each class of message, remembered until the subscriptions change.
    std::unordered_map<const std::type_info*, std::shared_ptr<const SubscriptionList>> _recipients;
};

}  // namespace kavrel
