#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kavrel {

/// Keeps one listener attached to a `Signal`. Either side may be destroyed first.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : _listener(std::move(listener)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;

    void Disconnect() { _listener.reset(); }
    explicit operator bool() const { return _listener != nullptr; }

private:
    std::shared_ptr<void> _listener;
};

/// A plain event for the main thread. Listeners run in the order they were added. One that is disconnected during
/// a raise is not called any more; one that is added during a raise waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Listener listener) {
        std::erase_if(_listeners, [](const auto& weak) { return weak.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        _listeners.emplace_back(owned);
        return Connection(std::move(owned));
    }

    void Raise(Args... args) const {
        // A copy, because a listener may connect, or destroy this signal.
        const auto listeners = _listeners;
        for (const auto& weak : listeners) {
            if (const auto listener = weak.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
};

}  // namespace kavrel
