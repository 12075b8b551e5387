#pragma once

#include <optional>
#include <span>

#include "engine/Component.h"
#include "engine/SceneMath.h"

namespace kavrel {

/// A shape that ray casts can hit. It moves and scales with its object.
class Collider : public Component {
public:
    using Component::Component;

    /// The distance at which a world-space ray meets the shape. A ray that starts inside a solid does not hit it.
    std::optional<float> Raycast(const Ray& ray) const;

protected:
    /// The same in the object's frame, in multiples of `direction`, which is not of unit length there.
    virtual std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const = 0;

    /// Where the ray enters the solid behind all `planes`, each an outward normal and an offset.
    static std::optional<float> EnterConvex(std::span<const Vec4> planes, Vec3 origin, Vec3 direction);
};

}  // namespace kavrel
