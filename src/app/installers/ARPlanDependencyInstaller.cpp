/*
 * Builds the plan scene on a base whose world is scaled for one-to-one viewing. Both anchors are
 * made first and then shared by the environment probes and the view manager, while one set of
 * loader services feeds the downloader and the catalogue's plan provider. The body fills in
 * templates and components, initialises the screens and ends by creating the receiver.
 */
#include "app/installers/ARPlanDependencyInstaller.h"

#include <vector>

#include "modes/plan/anchoring/AnchorTemplates.h"
#include "modes/plan/anchoring/KavrelEnvironmentProbeManager.h"
#include "modes/plan/views/ViewManager.h"
#include "shell/skin/SkinManager.h"

namespace kavrel {

using namespace ARPlan;

// The loader services must exist before the downloader and the catalogue, which are both
// constructed with them. The loading screen has the same order number as the catalogue, 100, and
// is made after it.
ARPlanDependencyInstaller::ARPlanDependencyInstaller(Scene& scene, SharedInstaller& shared)
    : ARInstallerBase(scene, shared, {.OriginScale = OneToOneView::SCALE_MULTIPLIER}),
      _imageAnchor(Rig.TrackedImageManager, shared.Settings.ARImageTrackingSettings),
      _planeAnchor(shared.Hub, Rig.AnchorManager, Rig.PlaneManager),
      _qrUtil(shared.Settings.GeneralSettings),
      _loaderServices{shared.Hub,
                      shared.Http,
                      shared.Cache,
                      shared.Phone.Reachability,
                      scene.GetEngine().GetClock(),
                      shared.Phone.Paths,
                      shared.Settings.GeneralSettings,
                      shared.Settings.ARPlanLoaderSettings},
      _downloader(_loaderServices, _qrUtil),
      _mainScreen(scene, shared.Ui, "Kavrel.Plan", "PlanScreen"),
      _scanPanel(scene, shared.Ui, "Kavrel.Plan", "PlanScanScreen"),
      _catalogue(scene, shared, "PlanCatalogue",
                 ProviderRegistry().Register<ARPlanDirectoryBrowserProvider>(
                     "ARPlanDirectoryBrowserProvider", _loaderServices, shared.Settings.ARPlanDirectorySettings)),
      _loadingScreen(scene, shared.Ui, "Kavrel.Plan", "PlanLoadingScreen", CatalogueInstaller::ScreenOrder) {
    Engine& engine = scene.GetEngine();
    ShowDetectedPlanes();
    AddAnchorTemplates(scene.GetResources(), Color::From(SkinManager::Of(shared.Ui.Qml()).GetColor("overlay.accent")));

    // The vector holds plain pointers to members of this installer, without owning them.
    scene.CreateObject("Environment probes")
        .AddComponent<KavrelEnvironmentProbeManager>(
            Rig.EnvironmentProbeManager, std::vector<IGeometryChangeProvider*>{&_imageAnchor, &_planeAnchor});
    scene.CreateObject("View manager")
        .AddComponent<ViewManager>(shared.Hub, Rig, _imageAnchor, _planeAnchor, InputActions, shared.Phone.Lifecycle);

    // The scan panel is handed over before its own Init, but the catalogue's browser is already
    // initialised, since CatalogueInstaller does that in its constructor.
    _mainScreen->Init(engine, shared.Hub, *_scanPanel, *_catalogue.Browser, ThermalControl);
    InitTooltips(*_mainScreen->Tooltips, "plan");
    _scanPanel->Init(shared.Hub, QRProvider);
    _loadingScreen->Init(shared.Hub, engine);
    _receiver.emplace(_downloader, _qrUtil, shared.Hub, shared.UsageStatistics);
}

}  // namespace kavrel
