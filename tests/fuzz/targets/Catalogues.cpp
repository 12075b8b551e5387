/*
 * Gives the catalogue providers the input as their server's answer, then builds a filter index
 * over the items that come back and searches it. A list that cannot be taken leaves as an
 * exception, which is how an input is refused, while a broken promise ends the process.
 */
#include "app/AppSettings.h"
#include "catalogue/filter/ItemIndex.h"
#include "fuzz/targets/PlanServices.h"
#include "fuzz/targets/Replies.h"
#include "fuzz/targets/Targets.h"
#include "support/Await.h"

namespace kavrel::test::fuzz {
namespace {

std::vector<FilterConfiguration> FiltersOf(const QString& catalogue) {
    return ItemDirectoryBrowserTabConfiguration::Load(catalogue, {}).TabConfigurations.at(0).Filters;
}

/// What the catalogue does with a list: it offers filters, and searches.
void Browse(const ItemList& items, const std::vector<FilterConfiguration>& filters) {
    const ItemIndex index(items, filters);
    Require(index.Find(index.OfferedFilters(), {}).size() == items.size(), "no item is hidden at first");
    index.SelectableValues(index.OfferedFilters());
    index.Find({}, "a");
}

template <class Provider>
ItemList List(const QByteArray& input) {
    static const Localization english(QLocale::c());
    Replies http(input);
    Provider provider(http, english, GeneralSettings(), {.AllowedVendors = {"vendor"}});
    return Await(provider.GetItems());
}

void Tiles(const QByteArray& input) {
    // Static, so the configuration is loaded once and later inputs cost only the reading of the
    // list.
    static const auto filters = FiltersOf("TilingCatalogue");
    Browse(List<TileDirectoryBrowserProvider>(input), filters);
}

void Objects(const QByteArray& input) {
    static const auto filters = FiltersOf("PlacementCatalogue");
    Browse(List<ARPlaceDirectoryBrowserProvider>(input), filters);
}

}  // namespace

void CatalogueLists(const QByteArray& input) {
    // Each reading starts only when the one before it refused the input. The last call stands
    // outside Refusal, so its exception is the one that reaches the caller.
    if (Refusal(Tiles, input) && Refusal(Objects, input)) List<GroutDirectoryBrowserProvider>(input);
}

void ProjectList(const QByteArray& input) {
    const QString base = "https://projects.example/page/";
    // All three addresses begin with `base`, which lets the loop below hold every project's
    // addresses to that one prefix.
    const ARPlan::ARPlanDirectoryBrowserProvider::Settings settings{base + "{0}", base, base + "?id={0}"};
    PlanServices services(input);
    ARPlan::ARPlanDirectoryBrowserProvider provider(services.All, settings);
    const ItemList projects = Await(provider.GetItems());
    Browse(projects, {});
    for (const ItemPtr& project : projects) {
        RequireUnder(base, project->PreviewUrl());
        RequireUnder(base, provider.GetItemUrl(*project));
    }
}

}  // namespace kavrel::test::fuzz
