#pragma once

#include "core/ar/ARLightEstimation.h"
#include "core/ar/ARThermalControlManagement.h"
#include "core/input/PlayerInput.h"
#include "core/qr/ARQRProvider.h"
#include "modes/shared/looks/ARLooks.h"
#include "tracking/ARRig.h"

namespace kavrel {

class TooltipController;
struct SharedInstaller;

/// How the work modes' scenes differ at their base.
struct ARSceneOptions {
    /// World units to a real metre.
    float OriginScale = 1;
    /// Whether the thermal control also switches these. The light is estimated in every scene.
    bool BindsOcclusion = false;
    bool BindsLightEstimation = false;
};

/// What every work mode's scene starts with: a freshly reset AR session with all its managers, and the services on
/// top of it. A mode's installer derives from it and adds its own members.
struct ARInstallerBase {
    ARInstallerBase(Scene& scene, SharedInstaller& shared, const ARSceneOptions& options = {});

    static void ResetAR(ARSession& session, ARCameraManager& cameraManager);

    /// Draws the planes that are detected from now on.
    void ShowDetectedPlanes();

    /// Starts `controller` on the rules in assets/tooltips/<rules>.json.
    void InitTooltips(TooltipController& controller, const QString& rules) const;

    ARRig Rig;
    /// Directional, on the object "Directional Light".
    Light& MainLight;
    ARLightEstimation& LightEstimation;
    ARQRProvider QRProvider;
    ARThermalControlManagement ThermalControl;
    PlayerInput InputActions;
    ARLooks Looks;

private:
    SharedInstaller& _shared;
};

}  // namespace kavrel
