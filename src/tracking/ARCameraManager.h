#pragma once

#include <optional>

#include "tracking/ARManager.h"
#include "tracking/CpuImage.h"

namespace kavrel {

/// The device camera's side of the session. It sits on the main camera's object.
class ARCameraManager : public ARManager {
public:
    using ARManager::ARManager;

    void SetAutoFocusRequested(bool requested) { Session().Requested.AutoFocus = requested; }

    /// None while the camera has no frame. It costs, so ask only to use it.
    std::optional<CpuImage> TryAcquireLatestCpuImage() const;

    /// Every camera frame, with what it says about the light.
    Signal<const LightEstimate&> FrameReceived;

private:
    void OnFrame(const TrackingFrame& frame) override { FrameReceived.Raise(frame.Light); }
    void Request() override { Session().Requested.LightEstimation = IsActive(); }
};

}  // namespace kavrel
