#pragma once

#include <exception>

#include "core/events/IEventMessage.h"

namespace kavrel {

/// Gets what a subscriber threw while it handled a message. The hub then goes on with the next subscriber.
class ISubscriberErrorHandler {
public:
    virtual ~ISubscriberErrorHandler() = default;

    virtual void Handle(const IEventMessage& message, std::exception_ptr exception) = 0;
};

/// Drops the exception: it concerns neither the publisher nor the other subscribers.
class DefaultSubscriberErrorHandler final : public ISubscriberErrorHandler {
public:
    void Handle(const IEventMessage& /*message*/, std::exception_ptr /*exception*/) override {}
};

}  // namespace kavrel
