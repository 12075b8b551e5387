/*
 * Builds the tiling scene, in which scanned or chosen tiles reach the view manager through the
 * receiver. The view manager is set up in two steps: it is constructed in the initialiser list,
 * because the receiver and the main screen need a reference to it, and gets its settings, rotation
 * callback and corner provider at the end of the body. Resources and screens are prepared between
 * the two steps.
 */
#include "app/installers/ARTileDependencyInstaller.h"

#include <memory>

#include "modes/tiling/TilingResources.h"
#include "modes/tiling/corner/BuiltinCornerProvider.h"
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "shell/skin/SkinManager.h"

namespace kavrel {
namespace {

using namespace ARTile;

const QString Module = QStringLiteral("Kavrel.Tiling");

// Gives the downloader sole ownership of its two providers, one for textures and one for item
// information. Both work with the shared cache and HTTP service. The downloader itself is returned
// as a shared pointer, which the receiver takes.
std::shared_ptr<ARTileDownloader> MakeDownloader(SharedInstaller& shared) {
    const AppSettings& settings = shared.Settings;
    return std::make_shared<ARTileDownloader>(
        shared.Hub,
        std::make_unique<KavrelTileRendererTileTextureProvider>(settings.GeneralSettings, settings.TileBackendSettings,
                                                                shared.Cache, shared.Http),
        std::make_unique<TressolaItemInfoProvider>(settings.GeneralSettings, settings.TressolaItemInfoSettings,
                                                   shared.Cache, shared.Http));
}

}  // namespace

// The view context takes _floorDetection, which has no entry in this list: its default initialiser
// in the class runs first, as it is declared before _viewManager.
ARTileDependencyInstaller::ARTileDependencyInstaller(Scene& scene, SharedInstaller& shared)
    : ARInstallerBase(scene, shared, {.BindsOcclusion = true, .BindsLightEstimation = true}),
      _viewManager(
          scene.CreateObject("View manager")
              .AddComponent<ViewManager>(ViewContext{shared.Hub, Rig.Origin, Rig.PlaneManager, Rig.RaycastManager,
                                                     _floorDetection, InputActions, shared.Settings.TilingSettings},
                                         Rig.EnvironmentProbeManager, Rig.OcclusionManager, MainLight)),
      _qrUtil(shared.Settings.GeneralSettings),
      _receiver(shared.Hub, _qrUtil, _viewManager, MakeDownloader(shared), shared.SessionIntegration,
                shared.Settings.GeneralSettings),
      _mainScreen(scene, shared.Ui, Module, "TilingScreen"),
      _rotationPanel(scene, shared.Ui, Module, "TileRotationScreen"),
      _scanPanel(scene, shared.Ui, Module, "TileScanScreen"),
      _catalogue(scene, shared, "TilingCatalogue"),
      _loadingScreen(scene, shared.Ui, Module, "TileLoadingScreen", CatalogueInstaller::ScreenOrder) {
    Engine& engine = scene.GetEngine();
    const SkinManager& skin = SkinManager::Of(shared.Ui.Qml());
    TilingResources::AddTo(scene.GetResources(), skin, Looks);

    // Connects the main screen to panels that are initialised only below; the catalogue's browser
    // is already complete.
    _mainScreen->Init(shared.Hub, *_scanPanel, *_rotationPanel, _viewManager, *_catalogue.Browser, ThermalControl);
    InitTooltips(*_mainScreen->Tooltips, "tiling");
    _rotationPanel->Init(shared.Hub, engine.GetInput(), engine.GetClock());
    _scanPanel->Init(shared.Hub, QRProvider);
    _loadingScreen->Init(shared.Hub, engine.GetClock());

    // Last, because the views ask for their tooltips as they are made.
    _viewManager.Initialize(
        shared.Settings.TileViewSettings, [this] { _mainScreen->RotateTiles(); },
        std::make_unique<BuiltinCornerProvider>(engine, skin));
}

}  // namespace kavrel
