#pragma once

#include "engine/graphics/Light.h"
#include "tracking/ARCameraManager.h"

namespace kavrel {

/// Makes the scene's main light and its ambient light match the real room's, frame by frame. When it is disabled
/// they keep their last values.
class ARLightEstimation : public Component {
public:
    /// `light` is on the same object. `cameraManager` may be null.
    ARLightEstimation(SceneObject& object, Light& light, ARCameraManager* cameraManager);

    void SetCameraManager(ARCameraManager* cameraManager);

    // What the last frame said; none where it said nothing.

    /// As it was applied: one and a half times the device's average.
    std::optional<float> Brightness() const { return _estimate.AverageBrightness; }
    std::optional<float> ColorTemperature() const { return _estimate.AverageColorTemperature; }
    std::optional<Color> ColorCorrection() const { return _estimate.ColorCorrection; }
    /// Without an `Arrow`, the last direction that any frame gave.
    std::optional<Vec3> MainLightDirection() const { return _estimate.MainLightDirection; }
    std::optional<Color> MainLightColor() const { return _estimate.MainLightColor; }
    std::optional<float> MainLightIntensityLumens() const { return _estimate.MainLightBrightness; }
    std::optional<kavrel::SphericalHarmonics> SphericalHarmonics() const { return _estimate.AmbientSphericalHarmonics; }

    /// Optional: an object that is held before the camera and points the way the main light travels.
    WeakRef<SceneObject> Arrow;

private:
    void OnEnable() override;
    void OnDisable() override { Listen(); }
    void BeforeRender() override;
    void Listen();
    void OnFrame(const LightEstimate& frame);
    void ApplyDirection(std::optional<Vec3> direction);

    Light& _light;
    WeakRef<ARCameraManager> _cameraManager;
    LightEstimate _estimate;
    Connection _frameReceived;
};

}  // namespace kavrel
