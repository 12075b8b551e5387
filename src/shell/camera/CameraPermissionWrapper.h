#pragma once

#include <functional>
#include <utility>

#include "core/plugin/INativePlugin.h"
#include "platform/device/ICameraPermission.h"

namespace kavrel::CameraPermissionWrapper {

/// Answers yes at once when the app may use the camera; otherwise asks the user, and answers when they have.
inline void RequestCameraPermissionImpl(INativePlugin& nativePlugin, ICameraPermission& permission,
                                        std::function<void(bool granted)> onRequestComplete) {
    if (nativePlugin.HasCameraPermission()) {
        onRequestComplete(true);
        return;
    }
    permission.Request([complete = std::move(onRequestComplete)](ICameraPermission::Answer answer) {
        complete(answer == ICameraPermission::Answer::Granted);
    });
}

}  // namespace kavrel::CameraPermissionWrapper
