#include "app/installers/ARPlaceDependencyInstaller.h"

#include <memory>

#include "engine/graphics/Shaders.h"
#include "modes/placement/building/MaterialProvider.h"
#include "modes/placement/building/PresetMaterials.h"
#include "modes/placement/download/WebBackendGeometryProvider.h"
#include "tracking/ARPlaneMeshVisualizer.h"

namespace kavrel {

using namespace ARPlace;

namespace {

ARPlaceGeometryDownloader CreateDownloader(Scene& scene, SharedInstaller& shared) {
    // A provider has no state of its own, so one serves all three of its users.
    const auto provider = std::make_shared<WebBackendGeometryProvider>(
        shared.Settings.GeneralSettings, shared.Settings.GeometryDirectorySettings, shared.Cache, shared.Http);
    AddPresetMaterials(scene.GetResources());
    const MaterialBuilder materials(std::make_shared<MaterialProvider>(scene.GetResources()), provider);
    return {shared.Hub, std::make_shared<GeometryBuilder>(scene, shared.Texts, materials, provider), provider};
}

/// Shadows fall on the detected floor and table tops, and so end where those do instead of running up a wall.
void CatchShadows(ARPlaneManager& planeManager) {
    planeManager.PlaneTemplate = [material = Shaders::MakeShadowReceiver(0.3F)](SceneObject& plane) {
        if (plane.GetComponent<ARPlane>()->Alignment() == PlaneAlignment::HorizontalUp) {
            plane.AddComponent<ARPlaneMeshVisualizer>(material);
        }
    };
}

}  // namespace

ARPlaceDependencyInstaller::ARPlaceDependencyInstaller(Scene& scene, SharedInstaller& shared)
    : ARInstallerBase(scene, shared, {.BindsOcclusion = true, .BindsLightEstimation = true}),
      _planeDetection(Rig.PlaneManager),
      _catalogue(scene, shared, "PlacementCatalogue"),
      _downloader(CreateDownloader(scene, shared)),
      _receiver(_downloader, shared.Hub),
      _view(scene.CreateObject("ARPlaceView")
                .AddComponent<ARPlaceView>(shared.Hub, Rig, _planeDetection, InputActions,
                                           shared.Settings.PlaceViewSettings)),
      _screens(scene, shared.Ui, "Kavrel.Placement", "PlacementScreens") {
    CatchShadows(Rig.PlaneManager);
    // The estimate comes from camera pictures, which cut off the brightest light: white ceramic would look grey.
    scene.Lighting.AmbientIntensity = 1.25F;
    const RenderQuality quality(MainLight, Rig.MainCamera);
    quality.SetLevel(RenderQuality::Medium);

    Engine& engine = scene.GetEngine();
    InitTooltips(*_screens->Tooltips, "placement");
    InitTooltips(*_screens->MoveModeTooltips, "placement-move");
    _screens->Loading->Init(shared.Hub, engine.GetClock());
    _screens->Rotation->Init(shared.Hub, engine.GetInput(), engine.GetClock());
    _screens->Options->Init(shared.Settings.PlaceViewSettings, Rig.OcclusionManager, quality);
    _screens->Main->Init(shared.Hub, *_catalogue.Browser, _view, *_screens->Rotation, *_screens->Options,
                         ThermalControl);
}

}  // namespace kavrel
