/*
 * Saves the features' states before switching them off, and writes the saved states back later.
 * The two calls form a pair with the saving one first: with nothing saved, the restoring call sets
 * the depth mode to `Disabled` and switches the other features off. References that are empty are
 * skipped both ways.
 */
#include "core/ar/ARThermalControlManagement.h"

namespace kavrel {

ARThermalControlManagement::ARThermalControlManagement(AROcclusionManager* occlusionManager,
                                                       AREnvironmentProbeManager* environmentProbeManager,
                                                       ARLightEstimation* lightEstimation, Component* meshManager)
    : _occlusionManager(occlusionManager), _features{{environmentProbeManager}, {meshManager}, {lightEstimation}} {}

void ARThermalControlManagement::SetMinimalResourceConsumptionState() {
    if (_occlusionManager) {
        // The requested mode is what is kept for occlusion, so it must be read before the next
        // line overwrites it.
        _depthMode = _occlusionManager->RequestedEnvironmentDepthMode();
        _occlusionManager->SetRequestedEnvironmentDepthMode(EnvironmentDepthMode::Disabled);
        _occlusionManager->SetEnabled(false);
    }
    for (Feature& feature : _features) {
        if (!feature.Switch) continue;
        feature.WasEnabled = feature.Switch->IsEnabled();
        feature.Switch->SetEnabled(false);
    }
}

void ARThermalControlManagement::SetNormalResourceConsumptionState() {
    if (_occlusionManager) {
        _occlusionManager->SetRequestedEnvironmentDepthMode(_depthMode);
        _occlusionManager->SetEnabled(true);
    }
    for (const Feature& feature : _features) {
        if (feature.Switch) feature.Switch->SetEnabled(feature.WasEnabled);
    }
}

}  // namespace kavrel
