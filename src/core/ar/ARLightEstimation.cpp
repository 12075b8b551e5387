/*
 * Applies the camera's light estimate for each frame to a light and to the scene's ambient
 * lighting. Listen subscribes OnFrame to the camera manager, both on enabling and when the manager
 * changes; values absent from a frame leave the light as it was. An optional arrow shows the main
 * light's direction and is moved in front of the camera before rendering.
 */
#include "core/ar/ARLightEstimation.h"

#include "engine/Scene.h"

namespace kavrel {
namespace {

constexpr float BrightnessGain = 1.5F;
constexpr float ArrowDistance = 0.25F;

}  // namespace

ARLightEstimation::ARLightEstimation(SceneObject& object, Light& light, ARCameraManager* cameraManager)
    : Component(object), _light(light), _cameraManager(cameraManager) {}

void ARLightEstimation::SetCameraManager(ARCameraManager* cameraManager) {
    _cameraManager = cameraManager;
    Listen();
}

void ARLightEstimation::OnEnable() {
    Listen();
    if (Arrow) Arrow->SetActive(false);
}

void ARLightEstimation::Listen() {
    // Lets Listen be called again without frames arriving twice, and ends the subscription to a
    // former manager.
    _frameReceived.Disconnect();
    if (!IsActive() || !_cameraManager) return;
    _frameReceived = _cameraManager->FrameReceived.Connect([this](const LightEstimate& frame) { OnFrame(frame); });
}

void ARLightEstimation::BeforeRender() {
    if (Arrow && _cameraManager)
        Arrow->SetPosition(_cameraManager->Object().WorldPose() * (Axis::Forward * ArrowDistance));
}

void ARLightEstimation::OnFrame(const LightEstimate& frame) {
    const std::optional<Vec3> lastDirection = _estimate.MainLightDirection;
    _estimate = frame;
    // Keeps the last known direction in the estimate, but not when there is an arrow, which is
    // hidden without one.
    if (!frame.MainLightDirection && !Arrow) _estimate.MainLightDirection = lastDirection;

    // The averages first: what the device knows of the main light itself overrides them.
    RenderSettings& lighting = GetScene().Lighting;
    if (frame.AverageBrightness) {
        // A reported 0.6 becomes 0.9, and the estimate keeps this scaled value.
        const float brightness = BrightnessGain * *frame.AverageBrightness;
        _estimate.AverageBrightness = brightness;
        lighting.AmbientColor = {brightness, brightness, brightness, 1};
        _light.Intensity = brightness;
    }
    if (frame.AverageColorTemperature) _light.ColorTemperature = frame.AverageColorTemperature;
    if (frame.ColorCorrection) _light.LightColor = *frame.ColorCorrection;

    ApplyDirection(frame.MainLightDirection);
    if (frame.MainLightColor) _light.LightColor = Color::White();
    if (frame.MainLightBrightness) _light.Intensity = *frame.MainLightBrightness;
    if (frame.AmbientSphericalHarmonics) {
        lighting.Ambient = AmbientMode::Skybox;
        lighting.AmbientProbe = *frame.AmbientSphericalHarmonics;
    }
}

void ARLightEstimation::ApplyDirection(std::optional<Vec3> direction) {
    if (Arrow) Arrow->SetActive(direction.has_value());
    // Without a direction the light keeps its last rotation.
    if (!direction) return;
    const Quat rotation = LookRotation(*direction);
    _light.Object().SetRotation(rotation);
    if (Arrow) Arrow->SetRotation(rotation);
}

}  // namespace kavrel
