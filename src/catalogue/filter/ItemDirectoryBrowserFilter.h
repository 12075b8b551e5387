#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QSet>
#include <QString>

#include "catalogue/filter/Filter.h"
#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"
#include "catalogue/items/ItemInfoBase.h"
#include "platform/Signal.h"
#include "platform/Task.h"
#include "platform/WeakRef.h"

namespace kavrel {

class ItemIndex;

/// The filter engine of one tab: it holds the tab's filters and search text, and works out the visible items on
/// worker threads. Values within a filter are combined with OR, filters with AND. Its tasks may outlive it.
class ItemDirectoryBrowserFilter : public Referable {
public:
    explicit ItemDirectoryBrowserFilter(const TabConfiguration& configuration);

    /// Takes the tab's items and builds the filters anew, with no value active.
    Task<> AddItems(ItemList items);

    const Filters& GetFilters() const { return _filters; }

    /// Takes `filters`, if given, as the current ones, and announces the visible items.
    void FilteringChanged(std::optional<Filters> filters = std::nullopt);
    /// Takes the search text and, with `notify`, announces the visible items.
    void SearchTermChanged(QString searchText, bool notify);

    Task<ItemList> GetFilteredItems(Filters filters, QString searchText) const;
    /// How many items `filters` let through, whatever the search text.
    Task<int> GetApplicableElementCount(Filters filters) const;
    /// For each of `filters`, the values that are active, or that would still show an item given the other filters.
    Task<std::vector<QSet<QString>>> GetSelectableValues(Filters filters) const;

    /// The visible items. A result that a later change has overtaken is never announced.
    Signal<const ItemList&> FilterResultsChanged;

private:
    Task<> Announce();

    std::vector<FilterConfiguration> _configuration;
    std::shared_ptr<const ItemIndex> _index;
    Filters _filters;
    QString _searchText;
    std::uint64_t _changes = 0;
};

}  // namespace kavrel
