#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace kavrel {

/// Anything that travels through the event hub. Declare one with `Message`.
class IEventMessage {
public:
    /// A boolean, or an integer or enumeration value.
    using Scalar = std::variant<bool, int>;

    virtual ~IEventMessage() = default;

    /// The name that tooltip rules know this message by. It must never change.
    virtual std::string_view FullTypeName() const = 0;
    /// The message's `Content`, where it has one and that is a scalar.
    virtual std::optional<Scalar> ScalarContent() const { return std::nullopt; }
};

}  // namespace kavrel
