#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "platform/Clock.h"
#include "platform/Task.h"

namespace kavrel {

/// Runs `then` in the first frame whose picture shows whole all that has changed until now (`Clock::Drawn`), before
/// that frame is drawn, so that the words and controls it shows come in the same frame as the content they are about.
/// This is how every screen waits for the picture.
///
/// `token` is the screen's guard, its `QPointer` or `WeakRef`: nothing runs once it is empty, nor once the clock has
/// stopped. `then` carries what it was to show, and compares that with the screen's content, which may have moved on:
///
///     WhenDrawn(clock, QPointer(this), [this, outline] {
///         if (_wanted == outline) ShowButtons(outline);
///     });
template <class Token, std::invocable Then>
void WhenDrawn(Clock& clock, Token token, Then then) {
    Spawn([](Clock& clock, Token token, Then then) -> Task<> {
        co_await clock.Drawn();
        if (token) then();
    }(clock, std::move(token), std::move(then)));
}

/// Calls `handler` whenever a download has ended: once the picture shows its item (`WhenDrawn`), or when it was
/// cancelled or failed. Not once `subscriptions` are cleared or gone.
inline void SubscribeToDownloadEnd(Subscriptions& subscriptions, IEventHub& hub, Clock& clock,
                                   const std::function<void()>& handler) {
    subscriptions.Add<PreparationCompleteEvent>(hub, [&subscriptions, &clock, handler] {
        WhenDrawn(clock, WeakRef(&subscriptions), [&subscriptions, handler] {
            if (!subscriptions.IsEmpty()) handler();
        });
    });
    subscriptions.Add<DownloadCancelledEvent>(hub, handler);
    subscriptions.Add<DownloadErrorEvent>(hub, handler);
}

}  // namespace kavrel
