/*
 * Carries the pose, box and panorama of a device's probe over to a ReflectionProbe, scaling sizes
 * from the session to the world.
 */
#include "tracking/AREnvironmentProbe.h"

namespace kavrel {

AREnvironmentProbe::AREnvironmentProbe(SceneObject& object, ARSessionOrigin& origin, const ProbeState& state)
    : Component(object), _origin(origin), _id(state.Id), _reflectionProbe(object.AddComponent<ReflectionProbe>()) {
    // Scales the default size, which stays in use until the device gives a box.
    _reflectionProbe.Size *= origin.Scale();
    Apply(state);
}

bool AREnvironmentProbe::Apply(const ProbeState& state) {
    Object().SetWorldPose(_origin.ToWorld(state.ProbePose));
    _reflectionProbe.BoxProjection = state.BoxSize != Vec3(0);
    if (_reflectionProbe.BoxProjection) _reflectionProbe.Size = state.BoxSize * _origin.Scale();
    std::shared_ptr<Texture>& texture = _reflectionProbe.CustomTexture;
    // A null panorama keeps the old texture. Unchanged copies of a QImage share their cache key,
    // so the same picture is recognised without comparing pixels. The result tells whether a new
    // texture was made.
    if (state.Panorama.isNull() || (texture && texture->Image().cacheKey() == state.Panorama.cacheKey())) return false;
    texture = std::make_shared<Texture>(state.Panorama);
    return true;
}

}  // namespace kavrel
