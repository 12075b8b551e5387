/*
 * Answers calls meant for Java by comparing their names with the few that are known and passing
 * them to the simulated system. The objects handed out hold no state but a reference to that
 * system, which must outlive them.
 */
#include "simulator/system/SimulatedActivity.h"

#include "platform/Errors.h"

namespace kavrel::simulator {
namespace {

void Expect(const std::string& name, const char* known) {
    // Throwing makes a misspelt or newly added Java call show up at once.
    if (name != known) throw InvalidOperationError("The Java side has no " + QString::fromStdString(name));
}

/// Serves as the plugin, and as the activity, which is only ever handed to the plugin.
class JavaObject : public IJavaObject {
public:
    explicit JavaObject(SimulatedSystem& system) : _system(system) {}

    void CallVoid(const std::string& method) override {
        Expect(method, "openSettings");
        _system.OpenSettings();
    }

    // There is nothing to set up here, so only the name is checked and the activity is ignored.
    void CallVoid(const std::string& method, IJavaObject& /*argument*/) override { Expect(method, "init"); }

    bool CallBoolean(const std::string& method) override {
        Expect(method, "hasCameraPermission");
        // Read afresh on each call, so a flipped switch counts immediately.
        return _system.IsGranted();
    }

private:
    SimulatedSystem& _system;
};

}  // namespace

std::unique_ptr<IJavaObject> SimulatedActivity::CurrentActivity() {
    return std::make_unique<JavaObject>(_system);
}

std::unique_ptr<IJavaObject> SimulatedActivity::CallStatic(const std::string& className, const std::string& method) {
    Expect(className + "." + method, "com.kavrel.merovan.android.NativePlugin.instance");
    return std::make_unique<JavaObject>(_system);
}

}  // namespace kavrel::simulator
