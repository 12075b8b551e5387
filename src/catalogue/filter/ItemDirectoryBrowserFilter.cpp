/*
 * Keeps a tab's filters and search text, and runs each query against an immutable index on a
 * worker. Every change raises a counter, by which Announce recognises results that are out of
 * date.
 */
#include "catalogue/filter/ItemDirectoryBrowserFilter.h"

#include <utility>

#include "catalogue/filter/ItemIndex.h"

namespace kavrel {

// Starts with an empty index, so queries have one to work on before AddItems.
ItemDirectoryBrowserFilter::ItemDirectoryBrowserFilter(const TabConfiguration& configuration)
    : _configuration(configuration.Filters), _index(std::make_shared<ItemIndex>()) {}

Task<> ItemDirectoryBrowserFilter::AddItems(ItemList items) {
    const WeakRef self(this);
    auto index = co_await RunOnWorker([&items, configuration = _configuration] {
        return std::make_shared<const ItemIndex>(std::move(items), configuration);
    });
    // The filter may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self) co_return;
    _index = std::move(index);
    _filters = _index->OfferedFilters();
    ++_changes;
}

void ItemDirectoryBrowserFilter::FilteringChanged(std::optional<Filters> filters) {
    if (filters) _filters = std::move(*filters);
    ++_changes;
    Spawn(Announce());
}

void ItemDirectoryBrowserFilter::SearchTermChanged(QString searchText, bool notify) {
    _searchText = std::move(searchText);
    ++_changes;
    if (notify) Spawn(Announce());
}

Task<ItemList> ItemDirectoryBrowserFilter::GetFilteredItems(Filters filters, QString searchText) const {
    // Holding a share of the index keeps it alive when AddItems replaces it or the filter goes
    // away.
    return RunOnWorker([index = _index, filters = std::move(filters), searchText = std::move(searchText)] {
        return index->Find(filters, searchText);
    });
}

Task<int> ItemDirectoryBrowserFilter::GetApplicableElementCount(Filters filters) const {
    return RunOnWorker(
        [index = _index, filters = std::move(filters)] { return static_cast<int>(index->Find(filters, {}).size()); });
}

Task<std::vector<QSet<QString>>> ItemDirectoryBrowserFilter::GetSelectableValues(Filters filters) const {
    return RunOnWorker([index = _index, filters = std::move(filters)] { return index->SelectableValues(filters); });
}

Task<> ItemDirectoryBrowserFilter::Announce() {
    const WeakRef self(this);
    const std::uint64_t change = _changes;
    const ItemList visible = co_await GetFilteredItems(_filters, _searchText);
    // If the count was 5 at the start and a new search term has made it 6, this result is dropped.
    // `self` is tested first, as _changes can't be read from a destroyed filter.
    if (self && change == _changes) FilterResultsChanged.Raise(visible);
}

}  // namespace kavrel
