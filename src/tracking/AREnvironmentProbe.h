#pragma once

#include <memory>

#include "engine/SceneObject.h"
#include "engine/graphics/ReflectionProbe.h"
#include "tracking/ARSessionOrigin.h"

namespace kavrel {

/// The real room as seen from one place. It feeds a `ReflectionProbe` that it adds to its object.
class AREnvironmentProbe : public Component {
public:
    AREnvironmentProbe(SceneObject& object, ARSessionOrigin& origin, const ProbeState& state);

    TrackableId Id() const { return _id; }
    /// The panorama; null until the device has one.
    const std::shared_ptr<Texture>& EnvironmentTexture() const { return _reflectionProbe.CustomTexture; }

private:
    template <class, class>
    friend class ARTrackableManager;

    bool Apply(const ProbeState& state);

    ARSessionOrigin& _origin;
    TrackableId _id;
    ReflectionProbe& _reflectionProbe;
};

}  // namespace kavrel
