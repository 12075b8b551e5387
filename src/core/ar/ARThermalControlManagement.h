#pragma once

#include <vector>

#include "core/ar/ARLightEstimation.h"
#include "tracking/AREnvironmentProbeManager.h"
#include "tracking/AROcclusionManager.h"

namespace kavrel {

/// Switches the costly AR features off while a panel covers the camera's picture, and back on afterwards.
class ARThermalControlManagement {
public:
    /// Each may be null. `meshManager` is for a device that meshes the room.
    ARThermalControlManagement(AROcclusionManager* occlusionManager, AREnvironmentProbeManager* environmentProbeManager,
                               ARLightEstimation* lightEstimation, Component* meshManager = nullptr);

    /// Remembers the features' states, and switches them off. A second call in a row remembers them as off.
    void SetMinimalResourceConsumptionState();
    void SetNormalResourceConsumptionState();

private:
    struct Feature {
        WeakRef<Component> Switch;
        bool WasEnabled = false;
    };

    WeakRef<AROcclusionManager> _occlusionManager;
    EnvironmentDepthMode _depthMode = EnvironmentDepthMode::Disabled;
    std::vector<Feature> _features;
};

}  // namespace kavrel
