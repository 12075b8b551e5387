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

    /// What the last frame said, with the average brightness as it was applied: one and a half times the device's.
    const LightEstimate& Estimate() const { return _estimate; }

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
