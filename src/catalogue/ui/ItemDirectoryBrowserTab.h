#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "catalogue/filter/ItemDirectoryBrowserFilter.h"
#include "catalogue/providers/IItemDirectoryBrowserProvider.h"
#include "catalogue/ui/grid/ProgressiveScrollView.h"
#include "engine/ui/Panel.h"

namespace kavrel {

/// One page of the catalogue. It owns its provider and its filter engine, and loads its list when it is shown.
/// Leaving it clears the search, but keeps the filters.
class ItemDirectoryBrowserTab : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::ProgressiveScrollView* grid MEMBER Grid REQUIRED)
    Q_PROPERTY(QQuickItem* searchField MEMBER SearchField REQUIRED)
    Q_PROPERTY(QString iconName MEMBER _iconName NOTIFY changed)
    Q_PROPERTY(bool hasSearchField MEMBER _hasSearchField NOTIFY changed)
    Q_PROPERTY(bool hasFilters MEMBER _hasFilters NOTIFY changed)
    Q_PROPERTY(int activeFilterCount MEMBER _activeFilterCount NOTIFY changed)
    Q_PROPERTY(Status status READ ListStatus NOTIFY changed)

public:
    enum class Status {
        Loading,
        Failed,
        Empty,    ///< the provider has no items
        NoMatch,  ///< the search and the filters leave none
        Filled,
    };
    Q_ENUM(Status)

    using Panel::Panel;

    /// `Grid` must have had its own `Init`. `onFilterButtonClick` is to open the filter panel.
    void Init(const TabConfiguration& configuration, std::unique_ptr<IItemDirectoryBrowserProvider> provider,
              std::function<void(ItemDirectoryBrowserFilter&)> onFilterButtonClick);

    Status ListStatus() const { return _status; }
    void ScrollToTop() const { Grid->ScrollToTop(); }

    Q_INVOKABLE void OnFilterButtonClick();
    Q_INVOKABLE void OnSearchFieldChanged(const QString& text);

    ProgressiveScrollView* Grid = nullptr;
    QQuickItem* SearchField = nullptr;

signals:
    void changed();

private:
    void OnShown() override;
    void OnHidden() override;

    Task<> Load();
    void ShowItems();
    void OnFilterResults(const ItemList& visible);
    void SetStatus(Status status);
    bool HasSearchText() const { return !SearchField->property("text").toString().isEmpty(); }
    bool ShowsList() const { return _status != Status::Loading && _status != Status::Failed; }

    std::unique_ptr<IItemDirectoryBrowserProvider> _provider;
    std::unique_ptr<ItemDirectoryBrowserFilter> _filter;
    Connection _filterResults;
    std::function<void(ItemDirectoryBrowserFilter&)> _onFilterButtonClick;

    /// None before the first load that succeeded.
    std::optional<ItemList> _items;
    bool _loading = false;

    QString _iconName;
    bool _hasSearchField = false;
    bool _hasFilters = false;
    int _activeFilterCount = 0;
    Status _status = Status::Loading;
};

}  // namespace kavrel
