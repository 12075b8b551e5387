#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/events/IEventMessage.h"
#include "platform/Errors.h"

namespace kavrel {

class EventMessageBase : public IEventMessage {
public:
    /// `sender` is the publisher's `this`. It only tells publishers apart, and is never followed.
    explicit EventMessageBase(const void* sender) : _sender(sender) {
        if (!sender) throw ArgumentError("sender");
    }

    const void* Sender() const { return _sender; }

private:
    const void* _sender;
};

/// A message with one payload, `Content`, or with two, `Content1` and `Content2`.
template <class... TContent>
class GenericEventMessage;

template <class TContent>
class GenericEventMessage<TContent> : public EventMessageBase {
public:
    GenericEventMessage(const void* sender, TContent content) : EventMessageBase(sender), Content(std::move(content)) {}

    std::optional<Scalar> ScalarContent() const override {
        if constexpr (std::is_same_v<TContent, bool>) {
            return Content;
        } else if constexpr (std::is_integral_v<TContent> || std::is_enum_v<TContent>) {
            return static_cast<int>(Content);
        } else {
            return std::nullopt;
        }
    }

    TContent Content;
};

template <class TContent1, class TContent2>
class GenericEventMessage<TContent1, TContent2> : public EventMessageBase {
public:
    GenericEventMessage(const void* sender, TContent1 content1, TContent2 content2)
        : EventMessageBase(sender), Content1(std::move(content1)), Content2(std::move(content2)) {}

    TContent1 Content1;
    TContent2 Content2;
};

/// A message's full type name, made from the part that follows the namespace common to all.
template <std::size_t Size>
struct MessageName {
    static constexpr std::string_view Namespace = "com.kavrel.merovan.Services.EventBus.Messages.";

    consteval MessageName(const char (&name)[Size]) { std::ranges::copy(name, std::ranges::copy(Namespace, Text).out); }

    char Text[Namespace.size() + Size]{};
};

/// Declares a message class from its name and up to two payload types:
///
///     using CornerPlacedEvent = Message<"ARTile.CornerPlacedEvent">;
///     using ImmersiveModeChangedEvent = Message<"ARTile.ImmersiveModeChangedEvent", bool>;
///
///     hub.Publish(ImmersiveModeChangedEvent(this, true));
///
/// A message that needs nested types derives from it instead, with `using Message::Message;`.
template <MessageName Name, class... TContent>
class Message
    : public std::conditional_t<sizeof...(TContent) == 0, EventMessageBase, GenericEventMessage<TContent...>> {
    using Base = std::conditional_t<sizeof...(TContent) == 0, EventMessageBase, GenericEventMessage<TContent...>>;

public:
    static constexpr std::string_view TypeName = Name.Text;

    explicit Message(const void* sender, TContent... content) : Base(sender, std::move(content)...) {}

    std::string_view FullTypeName() const override { return TypeName; }
};

}  // namespace kavrel
