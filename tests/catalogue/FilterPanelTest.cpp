/*
 * Drives the filter panel through the browser's own buttons and reads back what is on display. The
 * constructor stocks three tiles, opens the browser, then the panel, then the Color section, so a
 * test starts with the colour values listed. From there the tests choose values and compare result
 * counts, chips and usable toggles, and a choice reaches the grid when an apply button is pressed.
 */
#include <gmock/gmock.h>

#include "catalogue/BrowserFixture.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FilterPanelTest : public BrowserFixture {
protected:
    FilterPanelTest() {
        Stock(Tile("A", "White", {100, 100, 8}));
        Stock(Tile("B", "White", {200, 200, 8}));
        Stock(Tile("C", "Grey", {300, 300, 8}));
        Open();
        Press("filtersButton");
        Choose("accordionButton", "Color");
    }

    // Keeps the order in which All returns the toggles, and ElementsAre depends on that order.
    QStringList ValuesWhere(const char* property, bool wanted) const {
        QStringList values;
        for (const QQuickItem* toggle : All("filterValue")) {
            if (toggle->property(property) == wanted) values.append(toggle->property("text").toString());
        }
        return values;
    }
};

TEST_F(FilterPanelTest, CountsGreysOutAndShowsChipsAsValuesChange) {
    EXPECT_THAT(Texts("accordionButton"), ElementsAre("Color", "UserFriendlySize"));
    EXPECT_THAT(Texts("applyFiltersButton"), ElementsAre("Show results (3)"));

    Choose("filterValue", "White");
    Choose("accordionButton", "UserFriendlySize");
    EXPECT_THAT(Texts("applyFiltersButton"), ElementsAre("Show results (2)"));
    // White leaves A and B, which are 100x100 and 200x200, so adding 300x300 could match nothing.
    EXPECT_THAT(ValuesWhere("enabled", false), ElementsAre("300x300"));

    Choose("filterValue", "100x100");
    EXPECT_THAT(Texts("filterChip"), ElementsAre("White", "100x100"));
    // Grey is now disabled as well, because the one grey tile is 300x300 and the chosen size is
    // 100x100.
    EXPECT_THAT(ValuesWhere("enabled", false), ElementsAre("Grey", "300x300"));

    Choose("accordionButton", "Color");
    Choose("filterChip", "White");
    EXPECT_THAT(Texts("filterChip"), ElementsAre("100x100"));
    // Without White the sizes are no longer limited by colour, so 300x300 would bring C back and
    // is usable again.
    EXPECT_THAT(ValuesWhere("enabled", false), IsEmpty());
    Choose("accordionButton", "Color");
    EXPECT_THAT(ValuesWhere("checked", true), ElementsAre("100x100"));
}

TEST_F(FilterPanelTest, NothingReachesTheTabBeforeApplyAndFiltersOutlastTheSearch) {
    Choose("filterValue", "White");
    Press("applyFiltersButton");
    EXPECT_THAT(Texts("cellTitle"), ElementsAre("A", "B"));

    Press("filtersButton");
    Press("clearFiltersButton");
    EXPECT_THAT(Texts("filterChip"), IsEmpty());
    EXPECT_THAT(Texts("applyFiltersButton"), ElementsAre("Show results (3)"));
    // Going back without applying drops the clearing, so White still filters the grid below.
    Press("filterBackButton");

    Type("b");
    EXPECT_THAT(Texts("cellTitle"), ElementsAre("B"));
    Choose("tabButton", "Favourites");
    Choose("tabButton", "Tiles");
    // Changing tabs empties the search text but keeps the applied filter, so B and A are both
    // listed again and the counter stays at 1.
    EXPECT_THAT(Texts("searchField"), ElementsAre(""));
    EXPECT_THAT(Texts("cellTitle"), ElementsAre("A", "B"));
    EXPECT_THAT(Texts("filterCounter"), ElementsAre("1"));
    Press("filtersButton");
    EXPECT_THAT(Texts("filterChip"), ElementsAre("White"));
}

TEST_F(FilterPanelTest, AChosenValueStaysUsableWhenNothingIsLeft) {
    Choose("accordionButton", "UserFriendlySize");
    // The second Grey switches it off again, which leaves White with 300x300 and no tile. Both
    // stay enabled because they are chosen; Grey, 100x100 and 200x200 stay enabled because each
    // would bring a tile back.
    for (const char* value : {"White", "Grey", "300x300", "Grey"}) Choose("filterValue", value);
    EXPECT_FALSE(Find("applyFiltersButton"));
    EXPECT_THAT(ValuesWhere("enabled", false), IsEmpty());
    Press("applyNoResultsButton");
    EXPECT_TRUE(Find("noItems"));
}

TEST_F(FilterPanelTest, AnAnswerThatWasOvertakenIsNeverShown) {
    auto* toggle = qobject_cast<AccordionElement*>(Find("filterValue")->parentItem());
    QStringList captions;
    const auto watch = QObject::connect(browser->FilterPanel, &ItemDirectoryBrowserFilterUI::changed,
                                        [&] { captions += Texts("applyFiltersButton"); });
    toggle->OnToggled(true);
    // Switched off before the first count has settled. Either colour alone gives fewer than three
    // tiles, so a late first answer would show up as another caption.
    toggle->OnToggled(false);
    Settle();
    QObject::disconnect(watch);
    EXPECT_THAT(captions, testing::Each("Show results (3)"));
}

}  // namespace
}  // namespace kavrel::test
