#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"

namespace kavrel {

/// Calls `handler` whenever a download has ended: with its item shown, cancelled or failed.
inline void SubscribeToDownloadEnd(Subscriptions& subscriptions, IEventHub& hub, const std::function<void()>& handler) {
    subscriptions.Add<PreparationCompleteEvent>(hub, handler);
    subscriptions.Add<DownloadCancelledEvent>(hub, handler);
    subscriptions.Add<DownloadErrorEvent>(hub, handler);
}

}  // namespace kavrel
