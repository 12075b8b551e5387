/*
 * A solid box along its object's axes, with centre and size in the object's frame, read anew at
 * each cast.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace kavrel {

class BoxCollider : public Collider {
public:
    BoxCollider(SceneObject& object, Vec3 center, Vec3 size) : Collider(object), Center(center), Size(size) {}

    Vec3 Center;
    Vec3 Size;

private:
    std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;
};

}  // namespace kavrel
