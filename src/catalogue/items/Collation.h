#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <QCollator>

namespace kavrel::Collation {

/// The current locale's collation. The C locale has none but byte order, so English stands in for it.
QCollator Current();

/// Sorts `values` by the text that `textOf` gives for each. Values with equal texts keep their order.
template <class T, class TextOf>
void Sort(std::vector<T>& values, TextOf textOf, Qt::SortOrder order = Qt::AscendingOrder) {
    const QCollator collator = Current();
    std::vector<std::pair<QCollatorSortKey, T>> keyed;
    keyed.reserve(values.size());
    for (T& value : values) {
        QCollatorSortKey key = collator.sortKey(textOf(value));
        keyed.emplace_back(std::move(key), std::move(value));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& left, const auto& right) {
        return order == Qt::AscendingOrder ? left.first < right.first : right.first < left.first;
    });
    std::ranges::transform(keyed, values.begin(), [](auto& entry) { return std::move(entry.second); });
}

}  // namespace kavrel::Collation
