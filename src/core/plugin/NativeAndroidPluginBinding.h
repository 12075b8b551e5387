/*
 * Owns the activity and plugin objects that Init obtains through the bridge and that later calls
 * depend on.
 */
#pragma once

#include <memory>

#include "core/plugin/INativePlugin.h"
#include "platform/device/IActivityBridge.h"

namespace kavrel {

/// Forwards to the app's Java class `NativePlugin`.
class NativeAndroidPluginBinding final : public INativePlugin {
public:
    explicit NativeAndroidPluginBinding(IActivityBridge& bridge) : _bridge(bridge) {}

    void Init() override;
    void OpenSettings() override;
    bool HasCameraPermission() override;

private:
    // Throws InvalidOperationError while `_nativePlugin` is null.
    IJavaObject& Plugin() const;

    // Not owned, so the bridge must outlive this object.
    IActivityBridge& _bridge;
    std::unique_ptr<IJavaObject> _activityContext;
    std::unique_ptr<IJavaObject> _nativePlugin;
};

}  // namespace kavrel
