#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <QSet>
#include <QString>

#include "catalogue/filter/Filter.h"
#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"
#include "catalogue/items/ItemInfoBase.h"

namespace kavrel {

/// A tab's items with their search keys and filter values read out once, so that each query is a quick scan.
/// It never changes, so workers share it without a lock.
class ItemIndex {
public:
    ItemIndex() = default;
    /// Throws when a filter names no field of the items' metadata.
    ItemIndex(ItemList items, const std::vector<FilterConfiguration>& filters);

    /// Every filter with all of its values, sorted and inactive. The last configured filter comes first.
    const Filters& OfferedFilters() const { return _offered; }

    /// The items that pass every filter and hold `searchText`, in their order. A blank text restricts nothing.
    ItemList Find(const Filters& filters, const QString& searchText) const;

    /// For each of `filters`, the values that are active, or that would still show an item given the other filters.
    std::vector<QSet<QString>> SelectableValues(const Filters& filters) const;

private:
    /// One field of every item.
    struct Column {
        static constexpr std::size_t Missing = 0;

        /// The distinct texts, after a place holder for `Missing`.
        std::vector<QString> Texts{QString()};
        /// For each item, an index into `Texts`.
        std::vector<std::size_t> Cells;
    };

    Column ReadColumn(const QString& metadataType, const QString& memberName) const;
    const Column& ColumnOf(const Filter& filter) const;
    /// The positions of the items that pass every filter but `ignored`.
    std::vector<std::size_t> Passing(const Filters& filters, const Filter* ignored = nullptr) const;

    ItemList _items;
    std::vector<QString> _searchKeys;
    std::map<QString, Column> _columns;
    Filters _offered;
};

}  // namespace kavrel
