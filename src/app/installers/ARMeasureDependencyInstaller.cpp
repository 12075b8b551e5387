/*
 * Builds the measuring scene in two stages. The initialiser list creates the plane analysis, the
 * room and the screens; the body then installs templates, creates the view and connects the
 * screens to all of these through their Init calls. The floor detection and the room are shared
 * state: the view gets both, and three of the screens get the same room.
 */
#include "app/installers/ARMeasureDependencyInstaller.h"

#include "app/SharedInstaller.h"
#include "core/ar/ARWorldLowestPlaneVisualizer.h"
#include "modes/measure/detection/ARFeatheredPlaneMeshVisualizer.h"
#include "modes/measure/view/ARMeasureView.h"
#include "modes/measure/view/MeasureTemplates.h"
#include "shell/skin/SkinManager.h"

namespace kavrel {

using namespace ARMeasure;

ARMeasureDependencyInstaller::ARMeasureDependencyInstaller(Scene& scene, SharedInstaller& shared)
    : ARInstallerBase(scene, shared),
      _floor(Rig.PlaneManager),
      _stableFloor(Rig.PlaneManager, shared.Hub),
      _edgeDetection(Rig.PlaneManager, _floor, shared.Settings.EdgeDetectionSettings),
      _pinCodeProvider(shared.Http, shared.Settings.GeneralSettings),
      _reticleLabel(scene, shared.Ui, "Kavrel.Measure", "ReticleLabel"),
      _outOfViewIndicator(scene, shared.Ui, "Kavrel.Measure", "OutOfViewArrow"),
      _tooltips(scene, shared.Ui, "Kavrel.Measure", "MeasureHints"),
      _mainPanel(scene, shared.Ui, "Kavrel.Measure", "MeasureScreen"),
      _aperturePanel(scene, shared.Ui, "Kavrel.Measure", "ApertureScreen"),
      _sharePanel(scene, shared.Ui, "Kavrel.Measure", "RoomShareScreen") {
    Engine& engine = scene.GetEngine();
    AppSettings& settings = shared.Settings;

    // The lambda holds its own copy of Looks, so the template keeps no reference to this
    // installer.
    Rig.PlaneManager.PlaneTemplate = [looks = Looks](SceneObject& plane) {
        plane.AddComponent<ARFeatheredPlaneMeshVisualizer>(looks.AddDetectedPlane(plane));
    };
    scene.CreateObject("ARWorldLowestPlaneVisualizer")
        .AddComponent<ARWorldLowestPlaneVisualizer>(Rig.PlaneManager, _floor);

    MeasureTemplates::AddTo(scene.GetResources(), Looks, SkinManager::Of(shared.Ui.Qml()), shared.Hub);
    // Made before the screens are initialised, because the aperture panel's Init takes the view.
    const auto& view = scene.CreateObject("ARMeasureView")
                           .AddComponent<ARMeasureView>(ARMeasureView::Dependencies{
                               shared.Hub, Rig, _floor, InputActions, _room, settings.MeasureViewSettings,
                               settings.MeasureReticleSettings});

    _reticleLabel->Init(shared.Hub, Rig.MainCamera);
    _outOfViewIndicator->Init(shared.Hub, _room, Rig.MainCamera);
    InitTooltips(*_tooltips, "measure");
    // The share and aperture panels are passed on here before their own Init has run, so the main
    // panel's Init can't count on them being ready for use.
    _mainPanel->Init(engine, shared.Hub, _room, settings.MeasureReticleSettings, *_sharePanel, *_aperturePanel);
    _aperturePanel->Init(shared.Hub, view);
    _sharePanel->Init(engine, _pinCodeProvider, _room);
}

}  // namespace kavrel
