#pragma once

#include <vector>

#include "engine/graphics/ReflectionProbe.h"
#include "modes/plan/anchoring/IGeometryChangeProvider.h"
#include "tracking/AREnvironmentProbeManager.h"

namespace kavrel::ARPlan {

/// Keeps one reflection probe near the room: fed by the device where that can place probes, else a fixed one.
class KavrelEnvironmentProbeManager : public Component {
public:
    static constexpr const char* StaticReflectionTemplate = "ARPlan/StaticReflection";

    KavrelEnvironmentProbeManager(SceneObject& object, AREnvironmentProbeManager& environmentProbeManager,
                                  const std::vector<IGeometryChangeProvider*>& anchors);

private:
    void Update() override;
    void OnGeometryPositionChanged(Vec3 position);
    SceneObject& CreateProbeObject();
    /// One that the device keeps up to date.
    AREnvironmentProbe* CreateEnvironmentProbeAtPosition(Vec3 position);

    AREnvironmentProbeManager& _environmentProbeManager;
    /// Carries the reflection probe, of either kind.
    WeakRef<SceneObject> _probeObject;
    WeakRef<AREnvironmentProbe> _dynamicEnvironmentProbe;
    bool _updatePending = false;
    std::vector<Connection> _positionListeners;
};

}  // namespace kavrel::ARPlan
