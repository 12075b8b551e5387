#pragma once

#include <algorithm>
#include <vector>

#include <QString>

namespace kavrel {

/// One value that a filter offers. Two are the same value whether they are active or not.
struct FilterValue {
    QString Value;
    bool Active = false;

    bool operator==(const FilterValue& other) const { return Value == other.Value; }
};

/// Lets the items through whose field `MemberName` has one of the active values; with none active, every item.
struct Filter {
    /// The title, as a localisation term.
    QString FilterName;
    QString MemberName;
    std::vector<FilterValue> FilterValues;

    int ActiveCount() const { return static_cast<int>(std::ranges::count_if(FilterValues, &FilterValue::Active)); }

    bool operator==(const Filter& other) const { return MemberName == other.MemberName; }
};

using Filters = std::vector<Filter>;

}  // namespace kavrel
