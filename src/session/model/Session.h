#pragma once

#include <optional>
#include <vector>

#include "session/model/Items.h"
#include "session/model/PresentationObject.h"

namespace kavrel::session {

/// Bit flags. The two combined values hold neither the `Basket` nor the `Presentation` bit.
enum class SessionFeatures {
    None = 0,
    Basket = 1,
    Presentation = 2,
    Activity = 4,
    PresentationActivity = 12,
    BasketActivity = 20,
};

struct Basket {
    std::vector<Item> Items;

    bool operator==(const Basket&) const = default;
};

struct Presentation {
    Text ProjectId;
    std::vector<PresentationObject> Objects;

    bool operator==(const Presentation&) const = default;
};

/// What the desktop's user did last.
struct Activity {
    std::optional<PresentationObject> ActivePresentationObject;
    Item LatestBasketItem;
    Item LatestActiveItem;

    bool operator==(const Activity&) const = default;
};

/// The document of a desktop session. It is a plain value, handed to readers as const.
struct Session {
    Text ProductId = QString();
    SessionFeatures Features = SessionFeatures::None;
    std::vector<CustomProperty> SessionProperties;
    std::optional<session::Basket> Basket;
    std::optional<session::Presentation> Presentation;
    std::optional<session::Activity> Activity;

    bool HasFeature(SessionFeatures feature) const {
        return (static_cast<int>(Features) & static_cast<int>(feature)) == static_cast<int>(feature);
    }

    bool operator==(const Session&) const = default;
};

namespace SessionExtensions {

/// The session properties do not count.
inline bool IsEmpty(const Session& session) {
    return session.ProductId.value_or(QString()).trimmed().isEmpty() && session.Features == SessionFeatures::None &&
           !session.Basket && !session.Presentation && !session.Activity;
}

}  // namespace SessionExtensions

}  // namespace kavrel::session
