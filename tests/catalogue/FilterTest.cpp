/*
 * Checks the filter engine without any user interface, on a small fixed set of tiles. Items go in
 * through AddItems, which has to finish before GetFilters can offer the values found in them. The
 * tests mark some of those values active in a copy and hand the copy back, either to ask for items
 * or a count directly or to trigger an announcement through FilterResultsChanged. Further tests
 * build engines of their own for identity, size order, locale and configuration errors.
 */
#include <gmock/gmock.h>

#include "catalogue/TestItems.h"
#include "catalogue/filter/ItemDirectoryBrowserFilter.h"
#include "platform/Errors.h"
#include "support/Await.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;

QStringList ValuesOf(const Filter& filter) {
    QStringList values;
    for (const FilterValue& value : filter.FilterValues) values.append(value.Value);
    return values;
}

// Works on its own copy, so the filters inside the engine keep their state. Each flag is set from
// the list, on or off, so flags from an earlier call do not linger.
Filters With(Filters filters, const QStringList& active) {
    for (Filter& filter : filters) {
        for (FilterValue& value : filter.FilterValues) value.Active = active.contains(value.Value);
    }
    return filters;
}

class FilterTest : public testing::Test {
protected:
    FilterTest() {
        // Tiles made without a size count as 600x300 in the expectations below, and C-3 has no
        // colour at all.
        Await(engine.AddItems({Tile("AB-12", "White"), Tile("AB-13", "Grey", {200, 200, 8}),
                               Tile("C-1", "White", {200, 200, 8}), Tile("C-2", "black"), Tile("C-3")}));
    }

    ItemDirectoryBrowserFilter engine{TabFilteredBy({"Color", "UserFriendlySize"})};
};

TEST_F(FilterTest, OffersDistinctValuesWithTheLastConfiguredFilterFirst) {
    ASSERT_EQ(engine.GetFilters().size(), 2);
    // Color is configured first and sizes second, yet sizes come out at index 0.
    EXPECT_THAT(ValuesOf(engine.GetFilters()[0]), ElementsAre("200x200", "600x300"));
    // C-3 adds no empty entry, White appears once for its two tiles, and "black" sorts before
    // "Grey" although lower case follows upper case in byte order.
    EXPECT_THAT(ValuesOf(engine.GetFilters()[1]), ElementsAre("black", "Grey", "White"));
}

TEST_F(FilterTest, CombinesValuesWithOrAndFiltersAndSearchWithAnd) {
    const struct {
        QStringList Active;
        QString Search;
        QStringList Visible;
    } cases[] = {
        {{}, "   ", {"AB-12", "AB-13", "C-1", "C-2", "C-3"}},
        {{"White", "Grey"}, "", {"AB-12", "AB-13", "C-1"}},
        {{"White", "Grey", "200x200"}, "", {"AB-13", "C-1"}},
        {{"black", "200x200"}, "", {}},
        {{}, "aB", {"AB-12", "AB-13"}},
        {{"White"}, "600 300", {"AB-12"}},
    };
    for (const auto& each : cases) {
        const Filters filters = With(engine.GetFilters(), each.Active);
        EXPECT_EQ(Names(Await(engine.GetFilteredItems(filters, each.Search))), each.Visible);
    }
}

TEST_F(FilterTest, CountsWithoutTheSearchText) {
    engine.SearchTermChanged("C-1", false);
    // Two white tiles are counted, AB-12 and C-1, although the search text alone would leave just
    // C-1.
    EXPECT_EQ(Await(engine.GetApplicableElementCount(With(engine.GetFilters(), {"White"}))), 2);
}

TEST_F(FilterTest, AnnouncesOnlyTheResultOfTheLatestChange) {
    std::vector<QStringList> announced;
    const auto listener = engine.FilterResultsChanged.Connect([&](auto& items) { announced.push_back(Names(items)); });
    engine.SearchTermChanged("a", true);
    engine.FilteringChanged(With(engine.GetFilters(), {"White"}));
    // Three changes in a row give one announcement, made from the last search text and the White
    // filter together: C-2 matches "c" too but is black.
    engine.SearchTermChanged("c", true);
    ASSERT_TRUE(WaitUntil([] { return RunningTaskCount() == 0; }));
    engine.SearchTermChanged("ab", true);
    // Passing false announces nothing itself and also drops the pending answer for "ab", so the
    // second round adds no entry.
    engine.SearchTermChanged("", false);
    ASSERT_TRUE(WaitUntil([] { return RunningTaskCount() == 0; }));

    EXPECT_THAT(announced, ElementsAre(ElementsAre("C-1")));
}

TEST(Filter, KeepsAnObjectWhoseIdAnotherBrandUsesToo) {
    ItemDirectoryBrowserFilter engine(TabFilteredBy<GeometryMetadata>({"BrandId"}));
    Await(engine.AddItems({Object("A", "7"), Object("B", "7")}));
    // Both objects have the id 7, so an engine that told items apart by id alone would lose one of
    // them.
    EXPECT_THAT(Names(Await(engine.GetFilteredItems(With(engine.GetFilters(), {"A"}), {}))), ElementsAre("A/7"));
}

TEST(Filter, SortsSizesAsNumbersUnlessOneValueIsNoSize) {
    const auto sorted = [](const QStringList& values) {
        ItemList items;
        for (const QString& value : values) items.push_back(Tile(value));
        ItemDirectoryBrowserFilter engine(TabFilteredBy({"Name"}));
        Await(engine.AddItems(items));
        return ValuesOf(engine.GetFilters().front());
    };
    for (const char* name : {"C", "de_DE"}) {
        const CurrentLocale locale(name);
        // Width decides first and height breaks ties, so 20x20 comes before 20x40. The point must
        // be read as a decimal point even under de_DE, where numbers are written with a comma.
        EXPECT_THAT(sorted({"20x40", "7.5x15", "120x60", "20x20"}), ElementsAre("7.5x15", "20x20", "20x40", "120x60"));
        EXPECT_THAT(sorted({"300x150", "149.225x149.225", "20x20"}),
                    ElementsAre("20x20", "149.225x149.225", "300x150"));
        // One value that is no size switches the whole list to text order, where "120x60" comes
        // before "20x40" because 1 sorts before 2.
        EXPECT_THAT(sorted({"20x40", "large", "120x60"}), ElementsAre("120x60", "20x40", "large"));
    }
}

TEST(Filter, SearchesSizesAsTheLocaleWritesThemButOffersThemInOneForm) {
    const CurrentLocale locale("de_DE");
    const auto tile = Tile("AB-12", {}, {1200, 7.3F, 8});
    // The search text follows the locale, so a German user finds 7,3. The offered value keeps the
    // point, because it must be the same under each locale.
    EXPECT_EQ(tile->SearchString(), "ab-12 1200 7,3");
    EXPECT_EQ(tile->Metadata().UserFriendlySize(), "1200x7.3");
}

TEST(Filter, FailsForAFieldThatTheItemsDoNotHave) {
    TabConfiguration unknownClass = TabFilteredBy({"Name"});
    unknownClass.Filters.front().MetadataType = "Nothing";
    // Field names are case-sensitive, hence "color" fails, and "Brand" is not accepted for
    // BrandId. The constructor stands outside the check, so the error has to come from AddItems
    // and not from building the engine.
    for (const auto& tab : {TabFilteredBy({"color"}), TabFilteredBy<GeometryMetadata>({"Brand"}), unknownClass}) {
        ItemDirectoryBrowserFilter engine(tab);
        EXPECT_THROW(Await(engine.AddItems({Tile("A")})), ArgumentError);
    }
}

}  // namespace
}  // namespace kavrel::test
