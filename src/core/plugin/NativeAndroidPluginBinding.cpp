/*
 * Init fetches the Java plugin instance and hands it the current activity; the other calls reach
 * that instance through Plugin(), which throws until Init has completed.
 */
#include "core/plugin/NativeAndroidPluginBinding.h"

#include "platform/Errors.h"

namespace kavrel {

void NativeAndroidPluginBinding::Init() {
    _activityContext = _bridge.CurrentActivity();
    auto plugin = _bridge.CallStatic("com.kavrel.merovan.android.NativePlugin", "instance");
    plugin->CallVoid("init", *_activityContext);
    // Stored last: if "init" throws on the first attempt, the pointer stays null and Plugin()
    // keeps refusing.
    _nativePlugin = std::move(plugin);
}

void NativeAndroidPluginBinding::OpenSettings() {
    Plugin().CallVoid("openSettings");
}

bool NativeAndroidPluginBinding::HasCameraPermission() {
    return Plugin().CallBoolean("hasCameraPermission");
}

IJavaObject& NativeAndroidPluginBinding::Plugin() const {
    if (!_nativePlugin) throw InvalidOperationError("The native plugin has not been initialised.");
    return *_nativePlugin;
}

}  // namespace kavrel
