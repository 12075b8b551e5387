/*
 * Assembles a mode's catalogue: it adds the common providers to those the mode brought along,
 * loads the tab configuration, and initialises the browser with both. Providers are registered by
 * name, three remote ones and a favourites and a recent one for each of three item types, which
 * makes nine.
 */
#include "app/installers/CatalogueInstaller.h"

#include "catalogue/providers/LocalDirectoryBrowserProviders.h"

namespace kavrel {
namespace {

// Provider must be written out at the call, since the compiler can't deduce it from its nested
// Settings type.
template <class Provider>
void RegisterRemote(ProviderRegistry& providers, const QString& name, SharedInstaller& shared,
                    const typename Provider::Settings& settings) {
    providers.Register<Provider>(name, shared.Http, shared.Texts, shared.Settings.GeneralSettings, settings);
}

/// `kind` is the middle of the two class names, as in "FavouriteTilesDirectoryBrowserProvider".
template <class Item>
void RegisterLocal(ProviderRegistry& providers, const QString& kind, SharedInstaller& shared) {
    // For the kind "Tiles" this is "TilesDirectoryBrowserProvider", which the prefixes below turn
    // into "FavouriteTilesDirectoryBrowserProvider" and "RecentTilesDirectoryBrowserProvider".
    const QString name = kind + "DirectoryBrowserProvider";
    providers.Register<GenericFavouritesDirectoryBrowserProvider<Item>>("Favourite" + name, shared.Hub,
                                                                        shared.Phone.Paths);
    providers.Register<GenericRecentDirectoryBrowserProvider<Item>>("Recent" + name, shared.Hub, shared.Phone.Paths,
                                                                    shared.Settings.RecentProvidersSettings);
}

}  // namespace

// The registry is taken by value, so the additions below go into this catalogue's own parameter,
// next to the mode's entries.
CatalogueInstaller::CatalogueInstaller(Scene& scene, SharedInstaller& shared, const QString& tabs,
                                       ProviderRegistry providers)
    : Swipes(scene.GetEngine().GetInput()),
      Browser(scene, shared.Ui, "Kavrel.Catalogue", "ItemBrowserPrefab", ScreenOrder) {
    const AppSettings& settings = shared.Settings;
    RegisterRemote<TileDirectoryBrowserProvider>(providers, "TileDirectoryBrowserProvider", shared,
                                                 settings.TileDirectorySettings);
    RegisterRemote<GroutDirectoryBrowserProvider>(providers, "GroutDirectoryBrowserProvider", shared,
                                                  settings.GroutDirectorySettings);
    RegisterRemote<ARPlaceDirectoryBrowserProvider>(providers, "ARPlaceDirectoryBrowserProvider", shared,
                                                    settings.GeometryDirectorySettings);
    RegisterLocal<TileInfo>(providers, "Tiles", shared);
    RegisterLocal<GeometryInfo>(providers, "ARPlace", shared);
    RegisterLocal<ARProjectInfo>(providers, "ARPlan", shared);

    const Device& phone = shared.Phone;
    // Comes after every registration, because the browser receives the registry here. The
    // configuration is loaded as an argument, so if that throws, Init is never entered.
    Browser->Init({scene.GetEngine(), shared.Hub, shared.Http, shared.Texts, phone.ShareSheet, phone.LinkOpener},
                  ItemDirectoryBrowserTabConfiguration::Load(tabs, phone.Paths), providers, Swipes);
}

}  // namespace kavrel
