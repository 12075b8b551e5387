/*
 * Turns a tab's items into columns of distinct texts with one index per item, so that filtering
 * looks up small numbers instead of comparing strings. The constructor reads the search keys and
 * columns in parallel, then builds the offered filters on the calling thread; after that the
 * queries only read. Both queries go through `Passing`, which narrows a list of item positions
 * filter by filter. `Find` then applies the text search, while `SelectableValues` leaves out one
 * filter at a time to see which of its values still occur.
 */
#include "catalogue/filter/ItemIndex.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include <QHash>
#include <QLocale>
#include <QStringList>

#include "catalogue/filter/FieldReader.h"
#include "catalogue/items/Collation.h"
#include "catalogue/items/ParallelFor.h"
#include "platform/Errors.h"

namespace kavrel {
namespace {

// Tries the current locale, then the C locale. Where the comma is the decimal sign, "7,5" parses
// in the first round and "7.5" in the second.
std::optional<double> ParseNumber(const QString& text) {
    // A tile's size is written with a decimal point in every locale. So a point or a comma is never read as a
    // thousands separator, or 149.225 would be 149225 where the point groups digits.
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool parsed = false;
        const double number = locale.toDouble(text, &parsed);
        // The text "nan" parses too, but NaN has no place in an order and would break the sort in
        // `SortValues`.
        if (parsed && !qIsNaN(number)) return number;
    }
    return std::nullopt;
}

/// The two numbers of "20x40".
std::optional<std::pair<double, double>> ParseSize(const QString& text) {
    const QStringList parts = text.split('x');
    // "600x300x10" has three parts and so is no size here.
    if (parts.size() != 2) return std::nullopt;
    const auto first = ParseNumber(parts[0]);
    const auto second = ParseNumber(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

// Sizes sort by their numbers, so "7.5x15" comes before "20x40". A single value that is no size
// sends the whole list to the text order.
void SortValues(std::vector<FilterValue>& values) {
    const auto size = [](const FilterValue& value) { return ParseSize(value.Value); };
    if (std::ranges::all_of(values, [&](const FilterValue& value) { return size(value).has_value(); })) {
        std::ranges::stable_sort(values, {}, size);
    } else {
        Collation::Sort(values, [](const FilterValue& value) { return value.Value; });
    }
}

QSet<QString> ActiveValues(const Filter& filter) {
    QSet<QString> active;
    for (const FilterValue& value : filter.FilterValues) {
        if (value.Active) active.insert(value.Value);
    }
    return active;
}

}  // namespace

ItemIndex::ItemIndex(ItemList items, const std::vector<FilterConfiguration>& filters) : _items(std::move(items)) {
    _searchKeys.resize(_items.size());
    // The vector has its full size beforehand and each call writes only its own element, so the
    // workers need no lock.
    ParallelFor(_items.size(), [this](std::size_t i) { _searchKeys[i] = _items[i]->SearchString(); });

    // A tab holds one kind of item, so the first filter names the class for all.
    std::vector<Column> columns(filters.size());
    // Without filters the work never runs, so `front()` is not called on an empty vector.
    ParallelFor(filters.size(),
                [&](std::size_t i) { columns[i] = ReadColumn(filters.front().MetadataType, filters[i].MemberName); });

    for (std::size_t i = 0; i < filters.size(); ++i) {
        Filter filter{filters[i].FilterName, filters[i].MemberName};
        // Skips the place holder, so that a missing value is never offered as a filter value.
        for (const QString& text : std::span(columns[i].Texts).subspan(Column::Missing + 1)) {
            filter.FilterValues.push_back({text});
        }
        SortValues(filter.FilterValues);
        // The key is read from `filter`, so this must come before the filter is moved into
        // `_offered`.
        _columns[filter.MemberName] = std::move(columns[i]);
        _offered.push_back(std::move(filter));
    }
    std::ranges::reverse(_offered);
}

ItemList ItemIndex::Find(const Filters& filters, const QString& searchText) const {
    // Only the blank test trims. The spaces of any other text count: "600 " finds "ab-12 600 300"
    // but not "ab-12 300 600".
    const QString wanted = searchText.trimmed().isEmpty() ? QString() : QLocale().toLower(searchText);
    ItemList found;
    for (const std::size_t position : Passing(filters)) {
        if (wanted.isEmpty() || _searchKeys[position].contains(wanted)) found.push_back(_items[position]);
    }
    return found;
}

std::vector<QSet<QString>> ItemIndex::SelectableValues(const Filters& filters) const {
    std::vector<QSet<QString>> selectable;
    for (const Filter& filter : filters) {
        const Column& column = ColumnOf(filter);
        std::vector<bool> occurs(column.Texts.size());
        // The filter's own choice is left out. With "Red" active, "Blue" therefore stays
        // selectable if the other filters let a blue item through.
        for (const std::size_t position : Passing(filters, &filter)) occurs[column.Cells[position]] = true;

        QSet<QString> values = ActiveValues(filter);
        for (std::size_t i = Column::Missing + 1; i < occurs.size(); ++i) {
            if (occurs[i]) values.insert(column.Texts[i]);
        }
        selectable.push_back(std::move(values));
    }
    return selectable;
}

ItemIndex::Column ItemIndex::ReadColumn(const QString& metadataType, const QString& memberName) const {
    const FieldReader read = FindFieldReader(metadataType, memberName);
    Column column;
    column.Cells.reserve(_items.size());
    QHash<QString, std::size_t> known;
    for (const ItemPtr& item : _items) {
        std::size_t cell = Column::Missing;
        // A new key gets the index 0 from `known`, which equals `Missing` and so marks a text not
        // seen before. `Texts` starts with its place holder, so real texts count from 1: Red,
        // none, Blue, Red give the cells 1, 0, 2, 1.
        if (const std::optional<QString> text = read(*item)) {
            std::size_t& index = known[*text];
            if (index == Column::Missing) {
                index = column.Texts.size();
                column.Texts.push_back(*text);
            }
            cell = index;
        }
        column.Cells.push_back(cell);
    }
    return column;
}

const ItemIndex::Column& ItemIndex::ColumnOf(const Filter& filter) const {
    const auto column = _columns.find(filter.MemberName);
    if (column == _columns.end()) throw ArgumentError("The tab has no filter on " + filter.MemberName + ".");
    return column->second;
}

// The active values of one filter are alternatives, while the filters all have to pass. A filter
// with no active value restricts nothing, and its member name is not looked up.
std::vector<std::size_t> ItemIndex::Passing(const Filters& filters, const Filter* ignored) const {
    std::vector<std::size_t> positions(_items.size());
    std::iota(positions.begin(), positions.end(), 0);
    for (const Filter& filter : filters) {
        const QSet<QString> active = ActiveValues(filter);
        if (positions.empty() || active.isEmpty() || (ignored && filter == *ignored)) continue;

        const Column& column = ColumnOf(filter);
        // Each distinct text is judged once, then each item costs one lookup. The entry for
        // `Missing` stays false, so an item without a value fails every filter applied here.
        // Erasing keeps the items' order.
        std::vector<bool> passes(column.Texts.size());
        for (std::size_t i = Column::Missing + 1; i < passes.size(); ++i) passes[i] = active.contains(column.Texts[i]);
        std::erase_if(positions, [&](std::size_t position) { return !passes[column.Cells[position]]; });
    }
    return positions;
}

}  // namespace kavrel
