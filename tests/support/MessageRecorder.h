#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventHub.h"

namespace kavrel::test {

/// A real hub that notes what passes through it.
struct MessageRecorder {
    EventProxy Proxy;
    EventHub Hub{Proxy};
    /// The class name of every message, in the order of publishing: "DownloadErrorEvent".
    std::vector<std::string> Names;

    template <class TMessage>
    int Count() const {
        return static_cast<int>(std::ranges::count(Names, ClassName(TMessage::TypeName)));
    }

    /// From now on keeps a copy of every `TMessage` in the list that it returns.
    template <class TMessage>
    const std::vector<TMessage>& Collect() {
        auto messages = std::make_shared<std::vector<TMessage>>();
        Hub.Subscribe<TMessage>([messages](const TMessage& message) { messages->push_back(message); });
        return *messages;
    }

private:
    static std::string ClassName(std::string_view name) { return std::string(name.substr(name.rfind('.') + 1)); }

    Connection _tap = Proxy.OnProxyMessageReceived(
        [this](const IEventMessage& message) { Names.push_back(ClassName(message.FullTypeName())); });
};

}  // namespace kavrel::test
