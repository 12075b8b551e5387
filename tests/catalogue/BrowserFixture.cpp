/*
 * Builds the catalogue screen for the tests, with a fake HTTP client behind it, and drives it by
 * mouse and keyboard. `Stock` fills the shop, `Open` creates the screen on first use and enables
 * it, and the input helpers then act on visible items found by object name. Answers are picked up
 * in `Settle`, which alternates between waiting for workers and stepping frames. The provider
 * reads the same `shop` list that tests fill, and what the screen reports back ends up in
 * `picked`, `exits`, `shared` and `opened`.
 */
#include "catalogue/BrowserFixture.h"

#include <QBuffer>
#include <QTest>
#include <QThreadPool>

#include "catalogue/providers/LocalDirectoryBrowserProviders.h"
#include "core/net/WebRequests.h"

namespace kavrel::test {
namespace {

const QString Providers = "com.kavrel.merovan.Services.ItemDirectoryBrowser.";

// Takes its content from a list in memory but still makes a request before it answers, so tests
// can hold, fail or count its loads. The client and the list are held by reference and must
// outlive it.
class ShopProvider final : public IItemDirectoryBrowserProvider {
public:
    ShopProvider(IHttpClient& http, const ItemList& items, const QString& listUrl, const QString& shareUrl)
        : _http(http), _items(items), _listUrl(listUrl), _shareUrl(shareUrl) {}

    bool UseItemCache() const override { return true; }
    Task<ItemList> GetItems() override {
        // Copied before the wait, so the answer holds the tiles that were in the shop when the
        // load began.
        ItemList items = _items;
        co_await Fetch(_http, {.Url = _listUrl});
        co_return items;
    }
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) override {
        // Reported before the request, so a test that holds the answer finds the progress at a
        // quarter.
        progress(0.25F);
        co_await Fetch(_http, {.Url = _shareUrl});
        progress(1);
        co_return ShareContent{.Subject = item->TextLine1()};
    }
    QString GetItemUrl(const ItemInfoBase& item) const override { return "https://shop/" + item.Metadata().Id; }

private:
    IHttpClient& _http;
    const ItemList& _items;
    QString _listUrl;
    QString _shareUrl;
};

// Gathers matches depth first, each parent before its children. A hidden item is skipped with
// everything below it.
void Collect(const QQuickItem& parent, const QString& name, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found.push_back(child);
        Collect(*child, name, found);
    }
}

}  // namespace

BrowserFixture::BrowserFixture() {
    http.Reply(ListUrl, {});
    http.Reply(ShareUrl, {});
    TabConfiguration first = TabFilteredBy({"UserFriendlySize", "Color"});
    first.ProviderBinding = Providers + "Shop";
    first.ShowSearchField = true;
    first.TabBrowserElement = "ShareCell";
    first.TabTitle = "Tiles";
    // The first and third tab share one provider binding, but the third has no search field,
    // filters or share cell.
    tabs.TabConfigurations = {
        first,
        {.ProviderBinding = Providers + "Favourites", .TabBrowserElement = "ShareCell", .TabTitle = "Favourites"},
        {.ProviderBinding = Providers + "Shop", .TabTitle = "More"},
    };
}

void BrowserFixture::TearDown() {
    ARUiTest::TearDown();
    // What is still under way must end quietly, with the screen gone.
    browser.reset();
    http.Release();
    Settle();
    EXPECT_EQ(RunningTaskCount(), 0);
    EXPECT_FALSE(log.Contains(".qml")) << log.Lines().join('\n').toStdString();
}

void BrowserFixture::Stock(const ItemPtr& tile, QSize preview) {
    shop.push_back(tile);
    QImage picture(preview, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    http.Reply(tile->PreviewUrl(), png.data());
}

void BrowserFixture::Stock(int count) {
    for (int i = 0; i < count; ++i) Stock(Tile("T-" + QString::number(i)));
}

void BrowserFixture::Open() {
    // `tabs` is read only when the screen is built, so a test has to change it before its first
    // `Open`.
    if (!browser) {
        ProviderRegistry providers;
        providers.Register<ShopProvider>("Shop", http, shop, ListUrl, ShareUrl);
        providers.Register<FavouriteTilesDirectoryBrowserProvider>("Favourites", hub, paths);
        browser = ui.Create<ItemDirectoryBrowser>("Kavrel.Catalogue", "ItemBrowserPrefab");
        browser->Init({engine, hub, http, texts, *this, *this}, tabs, providers, swipes);
        Present(*browser);
    }
    const auto pick = [this](ItemPtr item) {
        browser->Hide();
        picked.push_back(std::move(item));
    };
    browser->Enable(pick, [this] { ++exits; });
    Settle();
}

void BrowserFixture::Settle() {
    constexpr int LongerThanAnyFade = 30;
    for (int frame = 0; frame < LongerThanAnyFade; ++frame) {
        // Waits for the workers before every frame, not just once, because a frame may start new
        // work.
        QThreadPool::globalInstance()->waitForDone();
        Step();
    }
}

std::vector<QQuickItem*> BrowserFixture::All(const QString& name) const {
    std::vector<QQuickItem*> found;
    Collect(display, name, found);
    return found;
}

QStringList BrowserFixture::Texts(const QString& name) const {
    QStringList found;
    for (const QQuickItem* item : All(name)) found.append(item->property("text").toString());
    return found;
}

void BrowserFixture::Choose(const QString& name, const QString& text) {
    // Rendering the window brings the layout up to date, so the click below lands on the item's
    // present position.
    window.grabWindow();
    // Without a matching text `indexOf` gives -1, which turns into a huge index, and `at` throws
    // instead of letting the click go astray.
    const QQuickItem* item = All(name).at(Texts(name).indexOf(text));
    QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    Settle();
}

void BrowserFixture::Press(const QString& name) {
    Click(name);
    Settle();
}

void BrowserFixture::Type(const QString& text) {
    Click("searchField");
    // Only Latin-1 letters can be typed; others become a null character.
    for (const QChar letter : text) QTest::keyClick(&window, letter.toLatin1());
    Settle();
}

}  // namespace kavrel::test
