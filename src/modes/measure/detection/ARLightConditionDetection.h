#pragma once

#include "tracking/ARCameraManager.h"

namespace kavrel::ARMeasure {

/// Tells whether the camera's picture is bright enough to measure by.
class ARLightConditionDetection {
public:
    explicit ARLightConditionDetection(ARCameraManager& cameraManager)
        : _frameReceived(cameraManager.FrameReceived.Connect([this](const LightEstimate& light) {
              if (light.AverageBrightness) LightConditionsAcceptable = *light.AverageBrightness > TooDark;
          })) {}

    /// A frame that says nothing about its brightness leaves it as it is.
    bool LightConditionsAcceptable = true;

private:
    static constexpr float TooDark = 0.3F;

    Connection _frameReceived;
};

}  // namespace kavrel::ARMeasure
