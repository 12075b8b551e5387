#pragma once

#include <QString>

#include "app/SharedInstaller.h"
#include "catalogue/providers/ProviderRegistry.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "core/input/SwipeDetection.h"
#include "engine/ui/Screen.h"

namespace kavrel {

/// A work mode's catalogue, as one member of the mode's installer:
///
///     CatalogueInstaller Catalogue{scene, shared, "TilingCatalogue"};
///     ...
///     Ui->Init(shared.Hub, *Catalogue.Browser);
class CatalogueInstaller {
public:
    /// Above the mode's own screens and its tooltips.
    static constexpr int ScreenOrder = 100;

    /// `tabs` names the tab configuration in assets/catalogue/ and its override file in cfg/. `providers` holds those
    /// that only the mode can make; the catalogue's own are added here. Throws for a configuration that is unusable.
    CatalogueInstaller(Scene& scene, SharedInstaller& shared, const QString& tabs, ProviderRegistry providers = {});

    SwipeDetection Swipes;
    Screen<ItemDirectoryBrowser> Browser;
};

}  // namespace kavrel
