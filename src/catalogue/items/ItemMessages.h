#pragma once

#include <functional>
#include <memory>

#include "catalogue/items/ItemInfoBase.h"
#include "core/events/Message.h"

// The hub messages that carry catalogue items.
namespace kavrel {

/// Toggles the item in the favourites of its type.
using AddItemToFavouritesEvent = Message<"AddItemToFavouritesEvent", ItemPtr>;

/// Asks whether the item is a favourite. The list of its type, if the scene has one, answers before `Publish` returns.
using RequestItemFavouritesStatusEvent =
    Message<"RequestItemFavouritesStatusEvent", ItemPtr, std::function<void(bool)>>;

/// An item was taken into a work mode. `T` is `TileInfo`, `GeometryInfo` or `ARProjectInfo`; each makes its own class.
template <class T>
using AddItemToRecentEvent = Message<"AddItemToRecentEvent", std::shared_ptr<const T>>;

/// An item was picked in the catalogue. Every mode that has one sends it, whatever its name says.
using NewBrowserItemSelectedEvent = Message<"ARPlan.NewBrowserItemSelectedEvent", ItemPtr>;

}  // namespace kavrel
