#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

namespace kavrel {

/// A mesh's triangles, hit from either side. Without a mesh it is never hit.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(SceneObject& object, std::shared_ptr<Mesh> mesh = {})
        : Collider(object), SharedMesh(std::move(mesh)) {}

    std::shared_ptr<Mesh> SharedMesh;

private:
    std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;
};

}  // namespace kavrel
