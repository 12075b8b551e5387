/*
 * Checks how the mode screen, the catalogue browser and the AR session hand over to each other.
 * Opening the catalogue hides the screen and disables the environment probes; leaving it or
 * picking an item enables them again, and the AfterPick value decides whether a pick also brings
 * the screen back. The fixture feeds the browser from a provider with one item.
 */
#include <gmock/gmock.h>

#include "catalogue/items/GroutInfo.h"
#include "catalogue/items/ItemMessages.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "core/ar/ARThermalControlManagement.h"
#include "modes/shared/ui/ModeScreen.h"
#include "support/ARUiTest.h"
#include "support/Await.h"
#include "support/FakeHttpClient.h"

namespace kavrel {
namespace {

// GetItems is a coroutine, so its item reaches the browser as a task result and the cell may take
// some frames to appear.
struct OneItemProvider final : IItemDirectoryBrowserProvider {
    bool UseItemCache() const override { return true; }
    Task<ItemList> GetItems() override { co_return {std::make_shared<GroutInfo>("grey", GroutMetadata(), QString())}; }
    Task<ShareContent> GetShareObject(ItemPtr /*item*/, Progress /*progress*/) override { co_return {}; }
    QString GetItemUrl(const ItemInfoBase& /*item*/) const override { return {}; }
};

// One object fills both the share and the link role, so it is passed to the browser twice.
struct NoOtherApps final : IShareSheet, ILinkOpener {
    void Share(const ShareContent& /*content*/) override {}
    void OpenWebPage(const QUrl& /*url*/) override {}
};

class OpenCatalogue : public test::ARUiTest {
protected:
    OpenCatalogue() {
        // The provider has to be registered before Init. The tab's longer binding ends in this
        // same name, OneItem.
        providers.Register<OneItemProvider>("OneItem");
        TabConfiguration tab;
        tab.ProviderBinding = "com.kavrel.merovan.Services.ItemDirectoryBrowser.OneItem";
        browser->Init({engine, hub, http, texts, otherApps, otherApps}, {{tab}}, providers, swipes);
        screen.Init(engine, hub);
        Present(screen);
        Present(*browser);
    }

    void Open(ModeScreen::AfterPick afterPick) { screen.OpenCatalogue(*browser, thermal, afterPick); }

    test::FakeHttpClient http;
    Localization texts;
    NoOtherApps otherApps;
    ProviderRegistry providers;
    SwipeDetection swipes{engine.GetInput()};
    // Only the probe manager is handed over, so its enabled state is what shows whether the
    // session rests.
    ARThermalControlManagement thermal{nullptr, &rig.EnvironmentProbeManager, nullptr};
    ModeScreen screen;
    std::unique_ptr<ItemDirectoryBrowser> browser =
        ui.Create<ItemDirectoryBrowser>("Kavrel.Catalogue", "ItemBrowserPrefab");
};

TEST_F(OpenCatalogue, TheSessionRestsUntilTheCatalogueIsLeft) {
    Open(ModeScreen::AfterPick::StayHidden);
    // Opening twice must not stack up: a single Escape has to undo both. The screen returns
    // despite StayHidden, which applies to picks alone.
    Open(ModeScreen::AfterPick::StayHidden);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(rig.EnvironmentProbeManager.IsEnabled());

    PressEscape();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(rig.EnvironmentProbeManager.IsEnabled());
}

TEST_F(OpenCatalogue, APickWakesTheSessionAndIsPublished) {
    const auto& picks = messages.Collect<NewBrowserItemSelectedEvent>();
    for (const auto afterPick : {ModeScreen::AfterPick::Show, ModeScreen::AfterPick::StayHidden}) {
        Open(afterPick);
        // Frames have to run while waiting, since the items arrive asynchronously.
        ASSERT_TRUE(test::WaitUntil([&] {
            Step();
            return Find("cell") != nullptr;
        }));
        Click("cell");
        EXPECT_FALSE(browser->IsShown());
        EXPECT_TRUE(rig.EnvironmentProbeManager.IsEnabled());
        EXPECT_EQ(screen.IsShown(), afterPick == ModeScreen::AfterPick::Show);
    }
    // One message per pick, two rounds in all.
    EXPECT_EQ(picks.size(), 2U);
}

}  // namespace
}  // namespace kavrel
