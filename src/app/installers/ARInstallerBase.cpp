/*
 * Sets up what an AR scene starts with: the rig, a main light with its estimation, QR reading,
 * thermal control, input and looks. The constructor ends by resetting the session, once all of
 * these exist.
 */
#include "app/installers/ARInstallerBase.h"

#include "app/SharedInstaller.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel {
namespace {

Light& CreateMainLight(Scene& scene) {
    SceneObject& object = scene.CreateObject("Directional Light");
    // From above, like a ceiling lamp, until the device knows better.
    object.SetRotation(Euler({60, -30, 0}));
    return object.AddComponent<Light>(LightType::Directional);
}

}  // namespace

// Initialisation follows the order of declaration in the class, so Rig and MainLight must be
// declared before the members that use them here. Thermal control gets null for occlusion or light
// estimation where the options do not bind it.
ARInstallerBase::ARInstallerBase(Scene& scene, SharedInstaller& shared, const ARSceneOptions& options)
    : Rig(scene, shared.Tracking, options.OriginScale),
      MainLight(CreateMainLight(scene)),
      LightEstimation(MainLight.Object().AddComponent<ARLightEstimation>(MainLight, &Rig.CameraManager)),
      QRProvider(Rig.CameraManager, shared.Settings.QRScanSettings, shared.Hub),
      ThermalControl(options.BindsOcclusion ? &Rig.OcclusionManager : nullptr, &Rig.EnvironmentProbeManager,
                     options.BindsLightEstimation ? &LightEstimation : nullptr),
      InputActions(scene.GetEngine().GetInput()),
      Looks(SkinManager::Of(shared.Ui.Qml())),
      _shared(shared) {
    ResetAR(Rig.Session, Rig.CameraManager);
}

void ARInstallerBase::ResetAR(ARSession& session, ARCameraManager& cameraManager) {
    session.Reset();
    cameraManager.SetAutoFocusRequested(true);
}

void ARInstallerBase::ShowDetectedPlanes() {
    // The lambda holds its own copy of Looks rather than this, so it does not depend on the
    // installer when a plane is made later.
    Rig.PlaneManager.PlaneTemplate = [looks = Looks](SceneObject& plane) { looks.AddDetectedPlane(plane); };
}

void ARInstallerBase::InitTooltips(TooltipController& controller, const QString& rules) const {
    // The light serves here only as a way to the engine's clock.
    controller.Init(_shared.Proxy, MainLight.GetEngine().GetClock(), _shared.Texts, LoadTooltips(rules));
}

}  // namespace kavrel
