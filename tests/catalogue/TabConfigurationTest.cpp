/*
 * Loads the tab configurations of three catalogues and checks their filters, what an override file
 * may change, and how a bad file is answered. The override tests go through one helper, which
 * writes the JSON below a temporary folder and then loads the catalogue of the same name from
 * there.
 */
#include <gmock/gmock.h>

#include "catalogue/filter/FieldReader.h"
#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"
#include "core/settings/SettingsOverrides.h"
#include "platform/Files.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel::test {
namespace {

// The file has to be written before Load runs, and its base name has to equal the catalogue's
// name, or the built-in tabs would come back.
std::vector<TabConfiguration> TilingTabsWith(const QByteArray& overrides) {
    const TempPaths paths;
    Files::Write(paths.PersistentData + "/cfg/TilingCatalogue.json", overrides);
    return ItemDirectoryBrowserTabConfiguration::Load("TilingCatalogue", paths).TabConfigurations;
}

TEST(TabConfiguration, EveryBuiltInFilterNamesARealField) {
    for (const char* name : {"TilingCatalogue", "PlacementCatalogue", "PlanCatalogue"}) {
        const auto tabs = ItemDirectoryBrowserTabConfiguration::Load(name, TempPaths()).TabConfigurations;
        ASSERT_FALSE(tabs.empty());
        EXPECT_TRUE(tabs.front().IsDefault);
        for (const FilterConfiguration& filter : tabs.front().Filters) {
            EXPECT_NO_THROW(FindFieldReader(filter.MetadataType, filter.MemberName));
        }
    }
}

TEST(TabConfiguration, AnOverrideReplacesTheTabsButNotTheirLooks) {
    const auto tabs = TilingTabsWith(R"({"TabConfigurations": [
        {"ProviderBinding": "com.kavrel.merovan.Services.ItemDirectoryBrowser.TileDirectoryBrowserProvider",
         "TabIcon": "mine", "Filters": [{"MemberName": "Color"}]},
        {"ProviderBinding": "Other", "IsDefault": true, "TabBrowserElement": "../Mine"}]})");

    ASSERT_EQ(tabs.size(), 2);
    EXPECT_FALSE(tabs[0].ShowSearchField);
    EXPECT_EQ(tabs[0].Filters.at(0).MemberName, "Color");
    // The override asks for "mine" and, for the second tab, "../Mine", but neither value reaches
    // the result.
    EXPECT_EQ(tabs[0].TabIcon, "grid_view");
    EXPECT_TRUE(tabs[1].IsDefault);
    EXPECT_EQ(tabs[1].TabBrowserElement, "PlainCell");
}

TEST(TabConfiguration, AnUnknownMemberChangesNothingAndAMalformedFileFails) {
    // Four is the number of built-in tabs, so the unknown member has removed none.
    EXPECT_EQ(TilingTabsWith(R"({"Other": 1})").size(), 4);
    // The failures lie at three depths: broken JSON, a root that is not an object, and a text
    // where a boolean belongs.
    for (const char* document : {"{", "[]", R"({"TabConfigurations": [{"IsDefault": "yes"}]})"}) {
        EXPECT_THROW(TilingTabsWith(document), SettingsError) << document;
    }
}

}  // namespace
}  // namespace kavrel::test
