#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "core/events/IEventHub.h"
#include "platform/WeakRef.h"

namespace kavrel {

/// The subscriptions of one object, handed back on `Clear` and on destruction. Make it the owner's last member.
///
///     _subscriptions.Add<DownloadErrorEvent>(hub, [this] { ShowError(); });
///     _subscriptions.Add<DownloadProgressEvent>(hub, [this](const auto& message) { Show(message.Content); });
///     _subscriptions.Add(hub, this, &Receiver::OnQrCodeFound);
///
/// After `Clear`, a message that is being delivered still arrives. After destruction nothing does.
class Subscriptions final : public Referable {
public:
    ~Subscriptions() { Clear(); }

    /// `handler` takes the message, or nothing.
    template <class TMessage, class Handler>
    void Add(IEventHub& hub, Handler handler) {
        _tokens.push_back(hub.Subscribe<TMessage>(
            [self = WeakRef(this), handler = std::move(handler)]([[maybe_unused]] const TMessage& message) mutable {
                if (!self) return;
                if constexpr (std::invocable<Handler&, const TMessage&>) {
                    handler(message);
                } else {
                    handler();
                }
            }));
    }

    template <class Owner, class Class, class TMessage>
    void Add(IEventHub& hub, Owner* owner, void (Class::*method)(const TMessage&)) {
        Add<TMessage>(hub, std::bind_front(method, owner));
    }

    void Clear() {
        for (const auto& token : std::exchange(_tokens, {})) token.Dispose();
    }

    bool IsEmpty() const { return _tokens.empty(); }

private:
    std::vector<EventSubscriptionToken> _tokens;
};

}  // namespace kavrel
