/*
 * Tests the catalogue screen from the outside, by clicks, drags and keys, and checks what it shows
 * and what it hands to its callbacks. Every test starts with three tiles, T-0 to T-2, and a shop
 * that answers at once. Tests of slow or failing loads change the HTTP client's answer first and
 * then act, since the order of `Hold`, `Fail`, `Release` and `Reply` decides what a request meets.
 * The fixture's teardown adds a check for leftover tasks and QML messages to each of them.
 */
#include <gmock/gmock.h>

#include "catalogue/BrowserFixture.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BrowserTest : public BrowserFixture {
protected:
    BrowserTest() { Stock(3); }

    int SelectedTab() const {
        const auto buttons = All("tabButton");
        const auto checked = [](const QQuickItem* button) { return button->property("checked").toBool(); };
        // The index among the visible tab buttons. If none is checked, it equals the number of
        // buttons.
        return static_cast<int>(std::ranges::find_if(buttons, checked) - buttons.begin());
    }
    qsizetype ListRequests() const { return http.RequestedUrls().count(ListUrl); }
};

TEST_F(BrowserTest, EveryWayOutRunsTheExitCallbackOnce) {
    Open();
    Choose("cellTitle", "T-1");
    EXPECT_THAT(Names(picked), ElementsAre("T-1"));
    EXPECT_EQ(exits, 1);

    Open();
    Press("backButton");
    Open();
    PressEscape();
    PressEscape();
    // One exit came from the pick, one from the back button and one from the first Escape. The
    // second Escape meets a closed screen and must add nothing.
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_FALSE(Find("catalogue"));

    browser->Show();
    EXPECT_TRUE(log.Contains("Use Enable() method!"));
    browser->Hide();
    EXPECT_EQ(exits, 3);
}

TEST_F(BrowserTest, ClosingTakesTheFilterPanelAndTheShareScreenAlong) {
    Open();
    for (const auto& [button, overlay] :
         {std::pair("filtersButton", "filterPanel"), {"cellShareButton", "shareScreen"}}) {
        Press(button);
        ASSERT_TRUE(Find(overlay));
        // The same distance changes the tab when dragged on the grid, so an overlay that let the
        // drag through would be noticed.
        Drag(overlay, {-101, 0});
        EXPECT_EQ(SelectedTab(), 0) << "a swipe reached the tabs through " << overlay;
        PressEscape();
        Open();
        EXPECT_FALSE(Find(overlay));
    }
}

TEST_F(BrowserTest, StartsOnTheLastDefaultTabAndSwipesWithoutPickingOrWrapping) {
    // With both the first and the last tab marked as default, the last one wins, so the screen
    // opens on index 2.
    tabs.TabConfigurations[0].IsDefault = tabs.TabConfigurations[2].IsDefault = true;
    Open();
    EXPECT_FALSE(Find("searchField") || Find("filtersButton"));
    // From tab 2, a drag to the left has nowhere to go and stays at 2. Two drags to the right lead
    // to 1 and 0, a third stays at 0, and one to the left returns to 1.
    for (const auto& [distance, expected] : {std::pair(-101, 2), {101, 1}, {101, 0}, {101, 0}, {-101, 1}}) {
        Drag("catalogueGrid", {distance, 0});
        Settle();
        EXPECT_EQ(SelectedTab(), expected);
        EXPECT_EQ(All("catalogueGrid").size(), 1);
    }
    Choose("tabButton", "Tiles");
    // The drag starts and ends with the button on the grid's cells, and must not count as a click
    // on one.
    Drag("cell", {-80, 0});
    EXPECT_THAT(picked, IsEmpty());
}

TEST_F(BrowserTest, QuickTabChangesEndOnOneOpaquePage) {
    Open();
    for (const int tab : {1, 2, 0, 1, 0}) {
        browser->SelectTab(tab);
        // Four frames are far fewer than the 30 that settling takes, so a change can begin while
        // the one before is still fading.
        Step(4);
    }
    Settle();
    ASSERT_EQ(All("catalogueGrid").size(), 1);
    EXPECT_EQ(Find("catalogueGrid")->parentItem()->opacity(), 1);
    Press("cell");
    EXPECT_EQ(picked.size(), 1);
}

TEST_F(BrowserTest, FavouritesReloadOnEveryVisitButARemoteListLoadsOnce) {
    Open();
    Choose("tabButton", "Favourites");
    EXPECT_TRUE(Find("noItems"));
    Choose("tabButton", "Tiles");
    Press("favouriteToggle");
    Choose("tabButton", "Favourites");

    EXPECT_THAT(Texts("cellTitle"), ElementsAre("T-0"));
    EXPECT_TRUE(Find("cell")->property("favourite").toBool());
    EXPECT_FALSE(Find("noItems"));
    EXPECT_THAT(picked, IsEmpty());
    // The shop's tab was shown twice, yet its list was requested once.
    EXPECT_EQ(ListRequests(), 1);
}

TEST_F(BrowserTest, ASlowListIsAskedForOnceAndMeetsTheSearchTypedMeanwhile) {
    // Must come before `Open`, which already asks for the list.
    http.Hold(ListUrl);
    Open();
    Choose("tabButton", "Favourites");
    Choose("tabButton", "Tiles");
    Type("t-2");
    Press("filtersButton");
    EXPECT_FALSE(Find("filterPanel"));
    // Placeholders stand in while the list is pending, and the filter button has no effect yet.
    EXPECT_EQ(All("skeletonCell").size(), 6);
    http.Release();
    Settle();

    EXPECT_THAT(Texts("cellTitle"), ElementsAre("T-2"));
    EXPECT_FALSE(Find("skeletonCell"));
    EXPECT_EQ(ListRequests(), 1);
}

TEST_F(BrowserTest, AFailedListOffersARetryOnItsOwnTabOnly) {
    http.Fail(ListUrl);
    Open();
    EXPECT_TRUE(Find("errorPanel") && Find("retryButton"));
    EXPECT_FALSE(Find("skeletonCell"));
    Choose("tabButton", "Favourites");
    EXPECT_FALSE(Find("errorPanel") || Find("retryButton"));
    Choose("tabButton", "Tiles");
    // Opening made the first request, and coming back to the tab made the second: a failed list is
    // not kept.
    EXPECT_EQ(ListRequests(), 2);

    http.Reply(ListUrl, {});
    Press("retryButton");
    EXPECT_FALSE(Find("errorPanel") || Find("retryButton"));
    EXPECT_EQ(All("cell").size(), 3);
}

TEST_F(BrowserTest, AListThatFailsWhileItsTabIsHiddenLeavesNoErrorBehind) {
    http.Hold(ListUrl);
    Open();
    Choose("tabButton", "Favourites");
    // The held request is made to fail and then let go while another tab is showing. The good
    // answer is set only afterwards, so it serves the new request made on returning.
    http.Fail(ListUrl);
    http.Release();
    http.Reply(ListUrl, {});
    Choose("tabButton", "Tiles");
    EXPECT_FALSE(Find("errorPanel") || Find("retryButton"));
    EXPECT_EQ(All("cell").size(), 3);
}

TEST_F(BrowserTest, TheSceneMayCloseWhileAListIsOnItsWay) {
    http.Hold(ListUrl);
    Open();
    // The list is still held here. Teardown releases it once the screen is gone, and checks that
    // no task remains.
    CloseScene();
    EXPECT_EQ(exits, 1);
}

TEST_F(BrowserTest, SharesAnItemAndOpensItsLink) {
    Open();
    Press("cellShareButton");
    const QImage preview = qobject_cast<RawImage*>(Find("sharePreview"))->Texture();
    // The stocked preview is 4 by 4, so 6 by 6 means a border of one pixel on each side. Pixel (0,
    // 0) lies in that border and is transparent, and (1, 1) is the first of the picture.
    ASSERT_EQ(preview.size(), QSize(6, 6));
    EXPECT_EQ(preview.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(preview.pixelColor(1, 1), QColor(Qt::red));
    Press("itemLinkButton");
    EXPECT_THAT(opened, ElementsAre("https://shop/T-0"));

    http.Hold(ShareUrl);
    const qreal buttonHeight = Find("shareButton")->height();
    Press("shareButton");
    ASSERT_TRUE(Find("sharingProgress"));
    // Rendering updates the layout before the height is compared.
    window.grabWindow();
    EXPECT_EQ(Find("sharingProgress")->height(), buttonHeight);
    EXPECT_EQ(Find("shareScreen")->property("progress"), 0.25F);
    http.Release();
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared[0].Subject, "T-0");
    EXPECT_FALSE(Find("shareScreen"));
    EXPECT_THAT(picked, IsEmpty());
}

TEST_F(BrowserTest, AShareThatFailsOrIsLeftOpensNoSheet) {
    Open();
    http.Hold(ShareUrl);
    Press("cellShareButton");
    Press("shareButton");
    // Leaves the share screen while its request is held, so the answer that follows must not open
    // the sheet.
    Press("closeButton");
    http.Release();

    http.Fail(ShareUrl);
    Press("cellShareButton");
    Press("shareButton");
    EXPECT_TRUE(Find("sharingProgress"));
    // Covers both attempts, the one that was left and the one that failed.
    EXPECT_THAT(shared, IsEmpty());
}

}  // namespace
}  // namespace kavrel::test
