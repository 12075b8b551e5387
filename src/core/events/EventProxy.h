#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/events/IEventHub.h"
#include "platform/Signal.h"

namespace kavrel {

/// Stands between the hub and its subscribers.
class IEventMessageProxy {
public:
    virtual ~IEventMessageProxy() = default;

    virtual void Deliver(const IEventMessage& message, const EventSubscription& subscription) = 0;
    virtual void NotifyDeliveryStarted(const IEventMessage& message) = 0;
};

/// The message tap.
class IEventProxyBroker {
public:
    using Listener = std::function<void(const IEventMessage&)>;

    virtual ~IEventProxyBroker() = default;

    /// Shows `listener` every published message once, before any handler, whether or not there is one.
    virtual Connection OnProxyMessageReceived(Listener listener) = 0;
};

/// The hub's delivery proxy and its tap in one. Safe on any thread.
class EventProxy final : public IEventMessageProxy, public IEventProxyBroker {
public:
    void Deliver(const IEventMessage& message, const EventSubscription& subscription) override;
    void NotifyDeliveryStarted(const IEventMessage& message) override;
    Connection OnProxyMessageReceived(Listener listener) override;

private:
    std::mutex _lock;
    std::vector<std::weak_ptr<Listener>> _listeners;
};

}  // namespace kavrel
