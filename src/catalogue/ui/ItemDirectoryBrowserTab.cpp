/*
 * Loads a provider's list, feeds it to the filter engine and shows in the grid what the engine
 * lets through. Showing the page either reuses the stored list or spawns Load, and both end in
 * ShowItems; filter results come back through OnFilterResults. The status decides whether such
 * results are accepted, so it has to be set before filtering is started.
 */
#include "catalogue/ui/ItemDirectoryBrowserTab.h"

#include <utility>

#include <QPointer>

#include "platform/Log.h"

namespace kavrel {

void ItemDirectoryBrowserTab::Init(const TabConfiguration& configuration,
                                   std::unique_ptr<IItemDirectoryBrowserProvider> provider,
                                   std::function<void(ItemDirectoryBrowserFilter&)> onFilterButtonClick) {
    _provider = std::move(provider);
    _onFilterButtonClick = std::move(onFilterButtonClick);
    _filter = std::make_unique<ItemDirectoryBrowserFilter>(configuration);
    _filterResults = _filter->FilterResultsChanged.Connect([this](const ItemList& items) { OnFilterResults(items); });
    _iconName = configuration.TabIcon;
    _hasSearchField = configuration.ShowSearchField;
    _hasFilters = !configuration.Filters.empty();
    emit changed();
}

void ItemDirectoryBrowserTab::OnFilterButtonClick() {
    // Until the list is there the panel would have no filters, and applying those would replace the real ones.
    if (ShowsList()) Log::Guarded([this] { _onFilterButtonClick(*_filter); });
}

void ItemDirectoryBrowserTab::OnSearchFieldChanged(const QString& text) {
    _filter->SearchTermChanged(text, true);
}

void ItemDirectoryBrowserTab::OnShown() {
    if (_items && _provider->UseItemCache()) {
        // The stored list is used only if the provider allows it. A load still running from an
        // earlier visit is not started twice, as it shows its list itself when it ends.
        ShowItems();
    } else if (!_loading) {
        Spawn(Load());
    }
}

void ItemDirectoryBrowserTab::OnHidden() {
    Grid->Clear();
    SearchField->setProperty("text", QString());
    SearchField->setFocus(false);
    _filter->SearchTermChanged({}, false);
    // Loading also makes OnFilterResults ignore results that arrive after the page was left.
    SetStatus(Status::Loading);
}

Task<> ItemDirectoryBrowserTab::Load() {
    // The page may be destroyed during an await, so each resumption checks this pointer before it
    // touches a member.
    const QPointer self(this);
    _loading = true;
    try {
        ItemList items = co_await _provider->GetItems();
        if (!self) co_return;
        // New filters start with no value active, so the first cells need not wait for them.
        if (IsShown() && !HasSearchText()) Grid->AddCollection(items);
        co_await _filter->AddItems(items);
        // The list is stored only once the engine has taken it. If either await fails, a list from
        // an earlier load stays and is shown again below; Failed appears only when there is none.
        if (self) _items = std::move(items);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(QString("A catalogue tab could not be loaded. %1").arg(error.what()).trimmed());
    }
    if (!self) co_return;
    _loading = false;
    // A page left in the meantime keeps the loaded list without drawing it.
    if (!IsShown()) co_return;
    if (_items) {
        ShowItems();
    } else {
        Grid->Clear();
        Grid->DisableSkeletonElements();
        SetStatus(Status::Failed);
    }
}

void ItemDirectoryBrowserTab::ShowItems() {
    if (!_items) return;
    // This comes before the test below because SetStatus also recounts the active filters that the
    // test reads.
    SetStatus(_items->empty() ? Status::Empty : Status::Filled);
    // With a filter or a search in force the grid waits for the engine, so that no item flashes up that fails it.
    const bool restricted = _activeFilterCount > 0 || HasSearchText();
    Grid->AddCollection(restricted ? ItemList() : *_items);
    if (restricted) _filter->FilteringChanged();
}

void ItemDirectoryBrowserTab::OnFilterResults(const ItemList& visible) {
    // An empty provider stays Empty, as NoMatch would wrongly blame the filters.
    if (!ShowsList() || _status == Status::Empty) return;
    Grid->SetActiveItems(visible);
    SetStatus(visible.empty() ? Status::NoMatch : Status::Filled);
}

void ItemDirectoryBrowserTab::SetStatus(Status status) {
    _status = status;
    // The count is summed anew on each status change: filters with 2 and 1 active values give 3.
    _activeFilterCount = 0;
    for (const Filter& filter : _filter->GetFilters()) _activeFilterCount += filter.ActiveCount();
    emit changed();
}

}  // namespace kavrel
