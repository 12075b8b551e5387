/*
 * Numbers tokens from an atomic counter; incrementing first makes the first id 1, leaving 0 for
 * empty tokens.
 */
#include "core/events/IEventHub.h"

#include <atomic>

namespace kavrel {
namespace {

std::atomic_uint64_t lastTokenId = 0;

}  // namespace

EventSubscriptionToken::EventSubscriptionToken(IEventHub& hub) : _hub(&hub), _id(++lastTokenId) {}

void EventSubscriptionToken::Dispose() const {
    if (_hub) _hub->Unsubscribe(*this);
}

}  // namespace kavrel
