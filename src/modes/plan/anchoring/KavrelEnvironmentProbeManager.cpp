/*
 * Creates a reflection probe at the first position an anchor reports, and moves it when a later
 * one lies too far away. Where the device supports manual placement, each move also replaces the
 * device's probe, and the frame update hands over its texture once there is one. Elsewhere the
 * fixed template is merely moved.
 */
#include "modes/plan/anchoring/KavrelEnvironmentProbeManager.h"

#include "engine/Scene.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

// World units.
constexpr float FarthestDrift = 20;
constexpr float ProbeReach = 1000;

}  // namespace

KavrelEnvironmentProbeManager::KavrelEnvironmentProbeManager(SceneObject& object,
                                                             AREnvironmentProbeManager& environmentProbeManager,
                                                             const std::vector<IGeometryChangeProvider*>& anchors)
    : Component(object), _environmentProbeManager(environmentProbeManager) {
    for (IGeometryChangeProvider* anchor : anchors) {
        _positionListeners.push_back(
            anchor->GeometryPositionChanged.Connect([this](Vec3 position) { OnGeometryPositionChanged(position); }));
    }
}

void KavrelEnvironmentProbeManager::Update() {
    // The device may need several frames to deliver a texture. Until then the flag stays set and
    // the reflection keeps its previous one.
    if (!_updatePending || !_dynamicEnvironmentProbe || !_dynamicEnvironmentProbe->EnvironmentTexture()) return;
    _probeObject->GetComponent<ReflectionProbe>()->CustomTexture = _dynamicEnvironmentProbe->EnvironmentTexture();
    _updatePending = false;
}

void KavrelEnvironmentProbeManager::OnGeometryPositionChanged(Vec3 position) {
    // Distance is measured from the probe, not from the last report, so small steps add up: 15
    // units and then 6 more the same way make 21, which exceeds 20.
    if (!_probeObject) {
        _probeObject = &CreateProbeObject();
    } else if (glm::distance(position, _probeObject->Position()) > FarthestDrift) {
        Log::Development("Geometry moved too far, adjusting reflection...");
    } else {
        return;
    }
    _probeObject->SetPosition(position);

    if (!_environmentProbeManager.SupportsManualPlacement()) return;
    // The old device probe goes first, so there is at most one. The pending flag then waits for
    // the new probe's texture.
    if (_dynamicEnvironmentProbe) _environmentProbeManager.RemoveEnvironmentProbe(*_dynamicEnvironmentProbe);
    _dynamicEnvironmentProbe = CreateEnvironmentProbeAtPosition(position);
    _updatePending = true;
}

AREnvironmentProbe* KavrelEnvironmentProbeManager::CreateEnvironmentProbeAtPosition(Vec3 position) {
    return _environmentProbeManager.AddEnvironmentProbe({.Position = position});
}

SceneObject& KavrelEnvironmentProbeManager::CreateProbeObject() {
    if (!_environmentProbeManager.SupportsManualPlacement()) {
        Log::Development("Creating static reflection probe at geometry position.");
        return GetScene().GetResources().Instantiate(StaticReflectionTemplate);
    }
    Log::Development("Creating environment probe at geometry position.");
    SceneObject& retarget = GetScene().CreateObject("Reflection probe retarget");
    retarget.AddComponent<ReflectionProbe>().Size = Vec3(ProbeReach);
    return retarget;
}

}  // namespace kavrel::ARPlan
