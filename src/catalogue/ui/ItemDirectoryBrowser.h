#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPauseAnimation>
#include <QQmlComponent>
#include <QVariantList>

#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"
#include "catalogue/providers/ProviderRegistry.h"
#include "catalogue/ui/CatalogueContext.h"
#include "catalogue/ui/ItemDirectoryBrowserTab.h"
#include "catalogue/ui/ShareUI.h"
#include "catalogue/ui/filter/ItemDirectoryBrowserFilterUI.h"
#include "core/input/SwipeDetection.h"
#include "engine/ui/Panel.h"

namespace kavrel {

/// The full-screen catalogue of a work mode. Its tabs and their providers exist from `Init` on, so the recent lists
/// record whether or not it is ever opened.
class ItemDirectoryBrowser : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tabPageTemplate MEMBER TabPageTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* tabsContainer MEMBER TabsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* poolObjectsRoot MEMBER PoolObjectsRoot REQUIRED)
    Q_PROPERTY(kavrel::ShareUI* shareScreen MEMBER ShareScreen REQUIRED)
    Q_PROPERTY(kavrel::ItemDirectoryBrowserFilterUI* filterPanel MEMBER FilterPanel REQUIRED)
    /// An `icon` and a `title` for each tab.
    Q_PROPERTY(QVariantList tabButtons MEMBER _tabButtons NOTIFY tabButtonsChanged)
    Q_PROPERTY(int selectedTab MEMBER _selectedTab NOTIFY changed)
    Q_PROPERTY(bool canRetry READ CanRetry NOTIFY changed)

public:
    using Panel::Panel;

    /// Builds the tabs. Throws when the configuration names a provider that `providers` does not know.
    void Init(const CatalogueContext& context, const ItemDirectoryBrowserTabConfiguration& configuration,
              const ProviderRegistry& providers, SwipeDetection& swipes);

    /// The only way to open the panel. It stays open after `onItemSelected` until that, or anyone, calls `Hide`.
    /// `onExit` runs once, when it is hidden for whatever reason.
    void Enable(std::function<void(ItemPtr)> onItemSelected, std::function<void()> onExit);

    bool CanRetry() const;

    Q_INVOKABLE void SelectTab(int index);
    Q_INVOKABLE void OnBackButtonClick() { Hide(); }
    Q_INVOKABLE void OnHeaderEmptySpaceClicked();
    Q_INVOKABLE void OnRetryButtonClick();

    QQmlComponent* TabPageTemplate = nullptr;
    QQuickItem* TabsContainer = nullptr;
    QQuickItem* PoolObjectsRoot = nullptr;
    ShareUI* ShareScreen = nullptr;
    ItemDirectoryBrowserFilterUI* FilterPanel = nullptr;

signals:
    void tabButtonsChanged();
    void changed();

private:
    void OnShown() override;
    void OnHidden() override;

    void AddTab(const TabConfiguration& configuration, std::unique_ptr<IItemDirectoryBrowserProvider> provider);
    CellHooks HooksFor(IItemDirectoryBrowserProvider& provider);
    QQmlComponent& CellTemplate(const QString& type);
    /// Null when there are no tabs.
    ItemDirectoryBrowserTab* SelectedPage() const { return _pages.empty() ? nullptr : _pages[_selectedTab]; }
    void OnSwipe(SwipeDetection::SwipeDirection direction);

    std::unique_ptr<const CatalogueContext> _context;
    SwipeDetection* _swipes = nullptr;
    std::unique_ptr<UIObjectPool> _pool;
    std::map<QString, QQmlComponent*> _cellTemplates;
    std::vector<ItemDirectoryBrowserTab*> _pages;
    QVariantList _tabButtons;
    int _selectedTab = 0;
    /// The new page waits for the old one to fade.
    QPauseAnimation _fadeInDelay;

    std::function<void(ItemPtr)> _onItemSelected;
    std::function<void()> _onExit;
    Connection _swipeListener;
    Connection _escapeListener;
};

}  // namespace kavrel
