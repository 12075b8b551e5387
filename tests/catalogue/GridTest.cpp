/*
 * Checks how the grid creates, fills, reuses and hides its cells while the user scrolls, searches,
 * turns the phone or changes tabs. A test stocks items, opens the browser and then looks at the
 * cells, at their previews and at the requests that reached the fake HTTP client. Several tests
 * hold replies back, so that a cell can be examined or given another item before its picture
 * arrives.
 */
#include <gmock/gmock.h>

#include "catalogue/BrowserFixture.h"
#include "catalogue/items/ItemMessages.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;

/// The upright phone has room for two whole rows of two cells, so the first batch is eight.
class GridTest : public BrowserFixture {
protected:
    // Dereferences what Find returns, so the grid must be on display before this is called.
    QQuickItem& Scroller() const { return *qobject_cast<ProgressiveScrollView*>(Find("catalogueGrid"))->ScrollView; }
    void ScrollTo(qreal position) {
        Scroller().setProperty("contentY", position);
        Settle();
    }
    // Counts from the start of the test and never resets, so a preview that is fetched twice
    // raises the number.
    qsizetype PreviewRequests() const { return http.RequestedUrls().filter("previews").size(); }
    RawImage& Preview(int index) const { return *qobject_cast<RawImage*>(All("cellPreview").at(index)); }
};

TEST_F(GridTest, FillsOnlyTheCellsInReachAndFollowsTheScrolling) {
    Stock(15);
    Open();
    EXPECT_EQ(All("cell").size(), 8);
    EXPECT_EQ(PreviewRequests(), 8);
    EXPECT_EQ(http.Requests.back().Timeout, Seconds(10));

    ScrollTo(100);
    // Scrolling by 100 brings two more rows into reach, so 8 cells become 12.
    EXPECT_EQ(All("cell").size(), 12);
    ScrollTo(1200);
    EXPECT_EQ(Texts("cellTitle"), Names(shop));
    // One request for each of the 15 items: cells that were filled earlier did not ask again.
    EXPECT_EQ(PreviewRequests(), 15);
    // The first cell still exists far above the view but is made invisible through its opacity,
    // and it comes back once the header has scrolled to the top.
    EXPECT_EQ(All("cell").front()->opacity(), 0);
    EXPECT_EQ(All("cell").back()->opacity(), 1);

    Press("catalogueHeader");
    EXPECT_EQ(Scroller().property("contentY"), 0);
    EXPECT_EQ(All("cell").front()->opacity(), 1);
}

TEST_F(GridTest, ScrollingFarReusesCellsAndFillsTheFirstRowsAgain) {
    Stock(200);
    Open();
    const qreal end = Scroller().property("contentHeight").toReal() - Scroller().height();
    ScrollTo(end);
    // Rows are filled over several frames, so the last rows need time after the jump before the
    // titles are compared.
    for (int frame = 0; frame < 50; ++frame) Step();
    EXPECT_EQ(Texts("cellTitle"), Names(shop).last(ProgressiveScrollView::MaxCells));

    ScrollTo(0);
    EXPECT_EQ(All("cell").size(), ProgressiveScrollView::MaxCells);
    // Reused cells need not stand in item order from index 0, so the first item is looked up
    // before its neighbours are compared.
    const qsizetype first = Texts("cellTitle").indexOf(Names(shop).front());
    ASSERT_GE(first, 0);
    EXPECT_EQ(Texts("cellTitle").mid(first, 4), Names(shop).first(4));
    EXPECT_EQ(All("cell").at(first)->y(), 0);
    EXPECT_TRUE(Preview(static_cast<int>(first)).HasTexture());
}

TEST_F(GridTest, FillsOneRowAFrame) {
    Stock(20);
    Open();
    browser->Hide();
    // Enabled directly and not through Open, so that the count can be read between single frames:
    // two cells at once, two more with each step, then a stop at 8.
    browser->Enable([](const ItemPtr&) {}, [] {});
    for (const int cells : {2, 4, 6, 8, 8}) {
        EXPECT_EQ(All("cell").size(), cells);
        Step();
    }
}

TEST_F(GridTest, ASearchStartsAtTheTopAndKeepsThePreviewsItHides) {
    Stock(12);
    Open();
    ScrollTo(600);
    Type("t-1");
    // T-1 matches as a part of the name, so T-10 and T-11 are found too.
    EXPECT_THAT(Texts("cellTitle"), ElementsAre("T-1", "T-10", "T-11"));
    EXPECT_EQ(Scroller().property("contentY"), 0);
    Type("x");
    EXPECT_TRUE(Find("noItems"));
    EXPECT_FALSE(Find("cell"));

    Press("clearSearchButton");
    EXPECT_EQ(Texts("cellTitle"), Names(shop).first(8));
    EXPECT_TRUE(Preview(0).HasTexture());
    // Still one request per item: the previews fetched before the search are shown again without
    // another download.
    EXPECT_EQ(PreviewRequests(), 12);
}

TEST_F(GridTest, TurningThePhoneLaysTheGridOutAgainFromTheTop) {
    Stock(40);
    Open();
    ScrollTo(600);
    Resize({912, 432});
    Settle();
    EXPECT_EQ(Scroller().property("contentY"), 0);
    // Fifteen cells are three rows of five, so index 4 ends the first row and index 5 starts the
    // second.
    ASSERT_EQ(All("cell").size(), 15);
    EXPECT_EQ(All("cell")[4]->y(), 0);
    EXPECT_GT(All("cell")[5]->y(), 0);
    EXPECT_EQ(Preview(0).size(), Preview(0).parentItem()->size());

    Resize({100, 912});
    Settle();
    EXPECT_FALSE(Find("cell"));
}

TEST_F(GridTest, AReusedCellShowsNothingOfItsLastItem) {
    Stock(Tile("Wide"), {8, 2});
    Stock(Tile("Broken"));
    http.Reply(shop[1]->PreviewUrl(), "no picture");
    Open();
    const QSizeF frame = Preview(0).parentItem()->size();
    // An 8 by 2 picture fills the width of its frame, and its height is a quarter of that.
    EXPECT_EQ(Preview(0).size(), QSizeF(frame.width(), frame.width() / 4));
    EXPECT_EQ(All("previewError").size(), 1);
    EXPECT_NE(Preview(1).Tint().alpha(), 0);
    EXPECT_TRUE(log.Contains("Unable to download preview from http://previews/Broken"));
    const auto used = All("cell");

    browser->Hide();
    shop.clear();
    Stock(Tile("Wide"), {2, 8});
    Stock(Tile("Broken"), {2, 8});
    http.Hold();
    Open();
    // If new cells had been made, the checks below would hold without proving anything about
    // reuse.
    ASSERT_THAT(All("cell"), testing::UnorderedElementsAreArray(used));
    EXPECT_FALSE(Find("previewError"));
    // The replies are still held, so whatever is visible here could only come from the previous
    // item.
    for (const int i : {0, 1}) EXPECT_TRUE(Preview(i).Tint().alpha() == 0 && !Preview(i).HasTexture());
    http.Release();
    Settle();
    // A 2 by 8 picture is limited by the height instead, so the width is a quarter of it.
    for (const int i : {0, 1}) EXPECT_EQ(Preview(i).size(), QSizeF(frame.height() / 4, frame.height()));
}

TEST_F(GridTest, ALatePreviewNeverReachesTheCellsNextItem) {
    Stock(Tile("Slow"), {2, 2});
    Stock(Tile("Quick"), {3, 3});
    http.Hold(shop[0]->PreviewUrl());
    Open();
    QQuickItem* slowCell = Find("cell");
    browser->Hide();
    Stock(Tile("Third"), {3, 3});
    // Quick and Third become favourites and Slow does not, so the favourites tab has no use for
    // the held picture.
    for (const int i : {1, 2}) hub.Publish(AddItemToFavouritesEvent(this, shop[i]));
    browser->SelectTab(1);
    Settle();
    Open();
    // The cell that waits for Slow must be among those in use again, or a late reply could not
    // reach it.
    ASSERT_THAT(All("cell"), testing::Contains(slowCell));
    http.Release();
    Settle();
    // Sizes tell the pictures apart: 3x3 belongs to Quick and Third, while 2x2 would be the late
    // one for Slow.
    for (const int i : {0, 1}) EXPECT_EQ(Preview(i).Texture().size(), QSize(3, 3));
}

}  // namespace
}  // namespace kavrel::test
