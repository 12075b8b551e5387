/*
 * Builds one page per configured tab, switches between them with a short fade, and connects the
 * grid cells to selection, sharing and favourites. Init must run first; Enable then stores the
 * caller's callbacks and shows the panel, and hiding it drops them again. Taps and swipes both
 * change the page through SelectTab, while the pages share one object pool, one filter panel and
 * one share screen.
 */
#include "catalogue/ui/ItemDirectoryBrowser.h"

#include <utility>

#include <QQmlEngine>

#include "catalogue/items/ItemMessages.h"
#include "engine/ui/Animate.h"

namespace kavrel {
namespace {

constexpr float FadeDuration = 0.1F;

// Input is cut off at once, but Hide waits for the end of the fade, because hiding a tab clears
// its grid and the page would go blank while still visible.
void FadeOut(Panel& page) {
    page.setEnabled(false);
    Animate(page, "opacity", 0.0, {.Duration = FadeDuration, .OnComplete = [&page] { page.Hide(); }});
}

void FadeIn(Panel& page) {
    page.setEnabled(true);
    page.Show();
    Animate(page, "opacity", 1.0, {.Duration = FadeDuration});
}

}  // namespace

void ItemDirectoryBrowser::Init(const CatalogueContext& context,
                                const ItemDirectoryBrowserTabConfiguration& configuration,
                                const ProviderRegistry& providers, SwipeDetection& swipes) {
    // The copy lives on the heap for as long as the browser does, since ShareScreen keeps its
    // address and the caller's context may be short-lived.
    _context = std::make_unique<CatalogueContext>(context);
    _swipes = &swipes;
    _pool = std::make_unique<UIObjectPool>(*PoolObjectsRoot);
    ShareScreen->Init(*_context);
    FilterPanel->Init(_context->Localization, *_pool);
    // The animation takes seconds and the pause milliseconds, so 0.1 becomes 100.
    _fadeInDelay.setDuration(qRound(FadeDuration * 1000));
    // The page is looked up when the pause ends, not when it starts, so after two quick switches
    // only the last one chosen fades in.
    connect(&_fadeInDelay, &QPauseAnimation::finished, this, [this] { FadeIn(*SelectedPage()); });

    for (const TabConfiguration& tab : configuration.TabConfigurations) {
        // The size before AddTab is the index the new page will get: for the second tab it is 1.
        // With several defaults the last one wins, and with none the first tab stays selected.
        if (tab.IsDefault) _selectedTab = static_cast<int>(_pages.size());
        AddTab(tab, providers.Create(tab.ProviderBinding));
    }
    if (ItemDirectoryBrowserTab* page = SelectedPage()) {
        page->setOpacity(1);
        page->Show();
    }
    emit changed();
    emit tabButtonsChanged();
}

// The callbacks must be in place before Show, because OnShown throws without them.
void ItemDirectoryBrowser::Enable(std::function<void(ItemPtr)> onItemSelected, std::function<void()> onExit) {
    _onItemSelected = std::move(onItemSelected);
    _onExit = std::move(onExit);
    _swipeListener = _swipes->SwipeDetected.Connect([this](auto direction) { OnSwipe(direction); });
    Show();
}

bool ItemDirectoryBrowser::CanRetry() const {
    return SelectedPage() && SelectedPage()->ListStatus() == ItemDirectoryBrowserTab::Status::Failed;
}

void ItemDirectoryBrowser::SelectTab(int index) {
    // Neighbouring indexes may be passed unchecked, as OnSwipe does: with three tabs, a swipe past
    // the last asks for 3 and is ignored. With no tabs every index ends here, so the page access
    // below is never reached.
    if (index == _selectedTab || index < 0 || index >= std::ssize(_pages)) return;
    FadeOut(*_pages[_selectedTab]);
    _selectedTab = index;
    _fadeInDelay.stop();
    _fadeInDelay.start();
    emit changed();
}

void ItemDirectoryBrowser::OnHeaderEmptySpaceClicked() {
    if (ItemDirectoryBrowserTab* page = SelectedPage()) page->ScrollToTop();
}

void ItemDirectoryBrowser::OnRetryButtonClick() {
    if (!CanRetry()) return;
    // Hiding sets the page back to Loading, and showing it starts a new load, because a failed
    // page has no list to fall back on.
    SelectedPage()->Hide();
    SelectedPage()->Show();
}

void ItemDirectoryBrowser::OnShown() {
    if (_context) _escapeListener = _context->Engine.GetInput().EscapePressed.Connect([this] { OnBackButtonClick(); });
    if (!_onItemSelected || !_onExit) throw InvalidOperationError("Use Enable() method!");
}

void ItemDirectoryBrowser::OnHidden() {
    _escapeListener.Disconnect();
    _swipeListener.Disconnect();
    _onItemSelected = nullptr;
    // The callback is taken out of the member before it runs, so it may call Enable again without
    // its new onExit being wiped, and a nested hide cannot run it twice.
    if (const auto onExit = std::exchange(_onExit, nullptr)) onExit();
}

void ItemDirectoryBrowser::AddTab(const TabConfiguration& configuration,
                                  std::unique_ptr<IItemDirectoryBrowserProvider> provider) {
    auto& page = UIExtensions::InstantiateUnder<ItemDirectoryBrowserTab>(*TabPageTemplate, *TabsContainer);
    // The hooks keep a reference to the provider, which stays valid after the move below: only the
    // pointer changes hands, and the page then owns the same object.
    page.Grid->Init(*_context, *_pool, CellTemplate(configuration.TabBrowserElement), HooksFor(*provider));
    page.Init(configuration, std::move(provider), [this](auto& engine) { FilterPanel->Enable(engine); });
    connect(&page, &ItemDirectoryBrowserTab::changed, this, &ItemDirectoryBrowser::changed);
    _pages.push_back(&page);
    _tabButtons.append(QVariantMap{{"icon", configuration.TabIcon},
                                   {"title", _context->Localization.Translate(configuration.TabTitle)}});
}

CellHooks ItemDirectoryBrowser::HooksFor(IItemDirectoryBrowserProvider& provider) {
    return {
        .OnBrowserElementSelected =
            [this](ItemPtr item) {
                // A copy, because hiding the panel from within the callback drops it.
                if (const auto onItemSelected = _onItemSelected) onItemSelected(std::move(item));
            },
        .OnShareElementClicked = [this,
                                  &provider](ItemPtr item) { ShareScreen->StartShare(std::move(item), provider); },
        .OnFavouriteButtonClick =
            [this](ItemPtr item) { _context->Hub.Publish(AddItemToFavouritesEvent(this, std::move(item))); },
        .IsFavourite =
            [this](ItemPtr item) {
                // The answer writes to this local variable, so a listener must reply before
                // Publish returns. If nobody replies, the item counts as no favourite.
                bool favourite = false;
                const auto answer = [&favourite](bool value) { favourite = value; };
                _context->Hub.Publish(RequestItemFavouritesStatusEvent(this, std::move(item), answer));
                return favourite;
            },
    };
}

QQmlComponent& ItemDirectoryBrowser::CellTemplate(const QString& type) {
    // The reference points into the map, so a new component is cached by the assignment itself.
    // One with errors stays cached too, and throws again for the next tab that asks for it.
    QQmlComponent*& component = _cellTemplates[type];
    if (!component) {
        component = new QQmlComponent(qmlEngine(this), QUrl("qrc:/qt/qml/Kavrel/Catalogue/" + type + ".qml"), this);
    }
    if (component->isError()) throw InvalidOperationError(component->errorString().trimmed());
    return *component;
}

void ItemDirectoryBrowser::OnSwipe(SwipeDetection::SwipeDirection direction) {
    if (FilterPanel->IsShown() || ShareScreen->IsShown()) return;
    if (direction == SwipeDetection::SwipeDirection::Left) SelectTab(_selectedTab + 1);
    if (direction == SwipeDetection::SwipeDirection::Right) SelectTab(_selectedTab - 1);
}

}  // namespace kavrel
