/*
 * Builds one accordion for each filter of the engine and treats their copies as the pending
 * selection. A change from a toggle, a chip or the clear button ends in OnSelectionChanged, which
 * raises the version, asks the engine for the count and the selectable values, and rebuilds the
 * chips. The answers are dropped if the version has moved on by the time they arrive. Apply hands
 * the selection to the engine, and hiding forgets the engine and the accordions.
 */
#include "catalogue/ui/filter/ItemDirectoryBrowserFilterUI.h"

#include <utility>

#include <QPointer>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

/// Not at once, since the item's own click may be what removes it.
void Discard(QQuickItem& item) {
    item.setVisible(false);
    item.deleteLater();
}

}  // namespace

void ItemDirectoryBrowserFilterUI::Init(Localization& localization, UIObjectPool& pool) {
    _localization = &localization;
    _pool = &pool;
    _parameters = std::make_unique<KavrelLocalizationParamManager>(localization);
    _parameters->SetParameterValue("COUNT", "…", *this, true);
}

void ItemDirectoryBrowserFilterUI::Enable(ItemDirectoryBrowserFilter& engine) {
    if (IsShown()) return;
    // Set before Show, because OnShown throws without an engine.
    _engine = &engine;
    Show();
    for (const Filter& filter : engine.GetFilters()) {
        auto& accordion = UIExtensions::InstantiateUnder<AccordionControl>(*AccordionControlTemplate, *ContentParent);
        accordion.Init(_localization->Translate(filter.FilterName), filter, *_pool, [this] { OnSelectionChanged(); });
        _accordions.push_back(&accordion);
    }
    OnSelectionChanged();
}

void ItemDirectoryBrowserFilterUI::OnApplyFilteringButtonClick() {
    // Must run before Hide, since OnHidden drops the engine and the accordions that Selection
    // reads.
    if (_engine) _engine->FilteringChanged(Selection());
    Hide();
}

void ItemDirectoryBrowserFilterUI::OnClearAllFiltersButtonClick() {
    // ClearSelection runs no callback, so the whole clearing costs one recount below rather than
    // one for each accordion.
    for (AccordionControl* accordion : _accordions) accordion->ClearSelection();
    if (_engine) Log::Guarded([this] { OnSelectionChanged(); });
}

void ItemDirectoryBrowserFilterUI::OnShown() {
    if (!_engine) throw InvalidOperationError(QString());
}

void ItemDirectoryBrowserFilterUI::OnHidden() {
    // When the catalogue closes around the panel, it must not come back with it.
    Hide();
    _engine = nullptr;
    // Makes answers still on their way count as outdated, so they leave the emptied panel alone.
    ++_selectionVersion;
    for (AccordionControl* accordion : std::exchange(_accordions, {})) {
        // Gives the toggles back to the pool before their accordion is deleted.
        accordion->SetOpen(false);
        Discard(*accordion);
    }
}

Filters ItemDirectoryBrowserFilterUI::Selection() const {
    Filters filters;
    filters.reserve(_accordions.size());
    for (const AccordionControl* accordion : _accordions) filters.push_back(accordion->Filter());
    return filters;
}

void ItemDirectoryBrowserFilterUI::OnSelectionChanged() {
    ++_selectionVersion;
    Spawn(Count());
    Spawn(UpdateSelectableValues());
    RebuildChips();
}

Task<> ItemDirectoryBrowserFilterUI::Count() {
    const QPointer self(this);
    const std::uint64_t version = _selectionVersion;
    const int count = co_await _engine->GetApplicableElementCount(Selection());
    // If the question went out at version 4 and a toggle has since made it 5, this answer is
    // dropped. The pointer is tested first, as the panel may be gone.
    if (!self || version != _selectionVersion) co_return;
    _parameters->SetParameterValue("COUNT", QString::number(count), *this, true);
    _hasResults = count > 0;
    emit changed();
}

Task<> ItemDirectoryBrowserFilterUI::UpdateSelectableValues() {
    const QPointer self(this);
    const std::uint64_t version = _selectionVersion;
    const auto selectable = co_await _engine->GetSelectableValues(Selection());
    if (!self || version != _selectionVersion) co_return;
    // Selection lists the filters in accordion order, so entry i answers for accordion i; the
    // version check ensures that they are still the same accordions.
    for (std::size_t i = 0; i < _accordions.size(); ++i) {
        for (const FilterValue& value : _accordions[i]->Filter().FilterValues) {
            _accordions[i]->SetFilterInteractive(value.Value, selectable[i].contains(value.Value));
        }
    }
}

void ItemDirectoryBrowserFilterUI::RebuildChips() {
    for (ChipsElement* chip : std::exchange(_chips, {})) Discard(*chip);
    for (AccordionControl* accordion : _accordions) {
        const std::vector<FilterValue>& values = accordion->Filter().FilterValues;
        for (std::size_t index = 0; index < values.size(); ++index) {
            if (!values[index].Active) continue;
            auto& chip = UIExtensions::InstantiateUnder<ChipsElement>(*ChipsElementTemplate, *ChipsParent);
            chip.Init(values[index].Value, [this, accordion, index] {
                Filter filter = accordion->Filter();
                filter.FilterValues[index].Active = false;
                // UpdateFilter runs no callback, so the change is announced by hand. That rebuilds
                // the chips and discards the one being clicked.
                accordion->UpdateFilter(std::move(filter));
                OnSelectionChanged();
            });
            _chips.push_back(&chip);
        }
    }
    emit changed();
}

}  // namespace kavrel
