/*
 * Runs the Android plugin binding and its JNI bridge against a real Java machine in the test
 * process. Java() starts the machine on first use and returns the same environment from then on,
 * and the fixture builds a new bridge on it for each test. One test takes the binding through its
 * normal life, the other checks that failures on the Java side arrive as JavaError. Java objects
 * outlast a single test, because the machine is never shut down.
 */
#include <array>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/plugin/NativeAndroidPluginBinding.h"
#include "platform/jni/JniActivityBridge.h"

// The Java machine raises and handles segmentation faults in its ordinary work, and never frees its own memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace kavrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* PluginClass = "com.kavrel.merovan.android.NativePlugin";

/// A process can start only one Java machine.
JNIEnv& Java() {
    // The static runs the lambda once; if it throws, the next call tries again. A JNIEnv is valid
    // only in the thread it was made for, so the tests have to stay in the thread that came here
    // first.
    static JNIEnv* const env = [] {
        std::string classPath = "-Djava.class.path=" KAVREL_JAVA_CLASSES;
        std::string checkCalls = "-Xcheck:jni";
        std::string noStatistics = "-XX:-UsePerfData";
        // A JavaVMOption holds a plain, non-const char pointer, so the strings need to be named
        // variables that live through the call below.
        std::array<JavaVMOption, 3> options{{{classPath.data()}, {checkCalls.data()}, {noStatistics.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK) throw std::runtime_error("No Java machine.");
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

struct JniActivityBridgeTest : testing::Test {
    // FindClass wants slashes in the class name, whereas the bridge is given dotted names such as
    // PluginClass. AllocObject creates the activity without running a constructor.
    JniActivityBridge Bridge{Java(), Java().AllocObject(Java().FindClass("com/kavrel/merovan/android/Activity"))};
};

TEST_F(JniActivityBridgeTest, TheAndroidBindingDrivesTheJavaPlugin) {
    NativeAndroidPluginBinding plugin(Bridge);
    // Before Init() the error is an InvalidOperationError, not a JavaError.
    EXPECT_THROW(plugin.HasCameraPermission(), InvalidOperationError);

    plugin.Init();
    EXPECT_FALSE(plugin.HasCameraPermission());
    plugin.OpenSettings();
    EXPECT_TRUE(plugin.HasCameraPermission());

    EXPECT_THAT([&] { plugin.OpenSettings(); }, ThrowsMessage<JavaError>(HasSubstr("The settings are open already.")));
    // The plugin still answers after the exception. JNI allows hardly any calls while one is
    // pending, so the bridge must have cleared it.
    EXPECT_TRUE(plugin.HasCameraPermission());
}

TEST_F(JniActivityBridgeTest, WhatIsMissingOnTheJavaSideIsAnError) {
    const auto fails = [](const char* text) { return ThrowsMessage<JavaError>(HasSubstr(text)); };
    EXPECT_THAT([&] { Bridge.CallStatic("com.kavrel.Missing", "instance"); }, fails("NoClassDefFoundError"));
    EXPECT_THAT([&] { Bridge.CallStatic(PluginClass, "missing"); }, fails("NoSuchMethodError"));
    EXPECT_THAT([&] { Bridge.CallStatic(PluginClass, "nothing"); }, fails("null"));

    const auto plugin = Bridge.CallStatic(PluginClass, "instance");
    // JNI finds methods by name and signature, and the return type is part of that. Asking for a
    // boolean from openSettings, called as a void method in the test above, therefore finds no
    // method, and so does passing the wrong class to init below.
    EXPECT_THAT([&] { plugin->CallBoolean("openSettings"); }, fails("NoSuchMethodError"));
    EXPECT_THAT([&] { plugin->CallVoid("init", *plugin); }, fails("NoSuchMethodError"));
    EXPECT_THAT([&] { plugin->CallBoolean("hasCameraPermission"); }, fails("NullPointerException"));
}

}  // namespace
}  // namespace kavrel
