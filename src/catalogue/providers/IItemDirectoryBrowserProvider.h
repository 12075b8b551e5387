#pragma once

#include <functional>

#include <QString>

#include "catalogue/items/ItemInfoBase.h"
#include "platform/Task.h"
#include "platform/device/IShareSheet.h"

namespace kavrel {

/// Where the items of one catalogue tab come from. The tab owns it; the tasks it returns may outlive it.
class IItemDirectoryBrowserProvider {
public:
    /// Told the share of the work that is done, 0 to 1.
    using Progress = std::function<void(float)>;

    virtual ~IItemDirectoryBrowserProvider() = default;

    /// Whether the tab may keep the list, instead of asking again on every visit.
    virtual bool UseItemCache() const = 0;

    /// All items, in display order.
    virtual Task<ItemList> GetItems() = 0;

    /// What to hand to the share sheet. A provider that cannot share throws.
    virtual Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) = 0;

    /// The link that the share screen opens. A provider without links throws.
    virtual QString GetItemUrl(const ItemInfoBase& item) const = 0;
};

}  // namespace kavrel
