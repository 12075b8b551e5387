#pragma once

#include "core/plugin/INativePlugin.h"
#include "platform/device/ICameraPermission.h"

namespace kavrel {

/// Has no plugin behind it: it knows the permission, and cannot open the settings.
class NativeIOSPluginBinding final : public INativePlugin {
public:
    explicit NativeIOSPluginBinding(const ICameraPermission& permission) : _permission(permission) {}

    void Init() override {}
    void OpenSettings() override {}
    bool HasCameraPermission() override { return _permission.IsGranted(); }

private:
    const ICameraPermission& _permission;
};

}  // namespace kavrel
