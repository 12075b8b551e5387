#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "platform/Clock.h"
#include "platform/Task.h"

namespace kavrel {

/// Calls `handler` whenever a download has ended: once the picture shows its item, so that what the handler shows
/// comes in the same frame (`Clock::Drawn`), or when it was cancelled or failed. Not once `subscriptions` are cleared
/// or gone.
inline void SubscribeToDownloadEnd(Subscriptions& subscriptions, IEventHub& hub, Clock& clock,
                                   const std::function<void()>& handler) {
    subscriptions.Add<PreparationCompleteEvent>(hub, [&subscriptions, &clock, handler] {
        Spawn([](WeakRef<Subscriptions> alive, Clock& clock, std::function<void()> handler) -> Task<> {
            co_await clock.Drawn();
            if (alive && !alive->IsEmpty()) handler();
        }(WeakRef(&subscriptions), clock, handler));
    });
    subscriptions.Add<DownloadCancelledEvent>(hub, handler);
    subscriptions.Add<DownloadErrorEvent>(hub, handler);
}

}  // namespace kavrel
