#pragma once

#include "platform/device/IActivityBridge.h"
#include "simulator/system/SimulatedSystem.h"

namespace kavrel::simulator {

/// Stands in for the Android activity and the app's Java plugin, and answers from the simulated system.
class SimulatedActivity : public IActivityBridge {
public:
    explicit SimulatedActivity(SimulatedSystem& system) : _system(system) {}

    std::unique_ptr<IJavaObject> CurrentActivity() override;
    std::unique_ptr<IJavaObject> CallStatic(const std::string& className, const std::string& method) override;

private:
    SimulatedSystem& _system;
};

}  // namespace kavrel::simulator
