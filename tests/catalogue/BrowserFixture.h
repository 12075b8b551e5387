#pragma once

#include <memory>
#include <vector>

#include "catalogue/TestItems.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "engine/ui/ClockAnimationDriver.h"
#include "support/ARUiTest.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"
#include "support/TempPaths.h"

namespace kavrel::test {

/// The real catalogue screen with three tabs: `shop`'s tiles with filters on colour and size, the favourite tiles,
/// and `shop`'s tiles again. The list comes when `http` answers `ListUrl`, a share when it answers `ShareUrl`.
class BrowserFixture : public ARUiTest, private IShareSheet, private ILinkOpener {
protected:
    static inline const QString ListUrl = "http://list";
    static inline const QString ShareUrl = "http://share";

    BrowserFixture();
    void TearDown() override;

    /// Puts `tile` in the shop, with a preview of that size.
    void Stock(const ItemPtr& tile, QSize preview = {4, 4});
    /// Tiles named "T-0", "T-1" and so on.
    void Stock(int count);

    /// Builds the screen from `tabs` if need be, opens it and lets it settle.
    void Open();
    /// Runs frames until fades, layouts and workers have ended.
    void Settle();

    std::vector<QQuickItem*> All(const QString& name) const;
    QStringList Texts(const QString& name) const;
    /// Clicks the visible item of that name and text, and settles.
    void Choose(const QString& name, const QString& text);
    /// Clicks the first visible item of that name, and settles.
    void Press(const QString& name);
    void Type(const QString& text);

    LogCapture log;
    FakeHttpClient http;
    TempPaths paths;
    ItemList shop;
    ItemDirectoryBrowserTabConfiguration tabs;

    ItemList picked;
    int exits = 0;
    std::vector<ShareContent> shared;
    QStringList opened;

    Localization texts{QLocale(QLocale::English)};
    ClockAnimationDriver animations{engine};
    SwipeDetection swipes{engine.GetInput()};
    std::unique_ptr<ItemDirectoryBrowser> browser;

private:
    void Share(const ShareContent& content) override { shared.push_back(content); }
    void OpenWebPage(const QUrl& url) override { opened.append(url.toString()); }
};

}  // namespace kavrel::test
