/*
 * Checks that the iOS plugin binding reports the camera permission as it stands at each query,
 * without ever asking the user.
 */
#include <gtest/gtest.h>

#include "core/plugin/NativeIOSPluginBinding.h"

namespace kavrel {
namespace {

struct SwitchedPermission final : ICameraPermission {
    bool IsGranted() const override { return Granted; }
    // Any request fails the running test, whichever call of the plugin caused it.
    void Request(std::function<void(Answer)> /*onAnswer*/) override { ADD_FAILURE() << "The user was asked."; }

    bool Granted = false;
};

TEST(NativeIOSPluginBinding, FollowsThePermissionWithoutAskingTheUser) {
    SwitchedPermission permission;
    NativeIOSPluginBinding plugin(permission);
    plugin.Init();
    plugin.OpenSettings();
    EXPECT_FALSE(plugin.HasCameraPermission());
    // Changed after Init, so an answer remembered from then would be wrong.
    permission.Granted = true;
    EXPECT_TRUE(plugin.HasCameraPermission());
}

}  // namespace
}  // namespace kavrel
