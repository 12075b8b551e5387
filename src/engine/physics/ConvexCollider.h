#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"

namespace kavrel {

/// The solid convex hull of a mesh's vertices, as they are when the collider is made.
class ConvexCollider : public Collider {
public:
    /// Throws `FormatError` when the vertices enclose no volume.
    ConvexCollider(SceneObject& object, const Mesh& mesh)
        : Collider(object), _planes(ConvexHull::FacePlanes(mesh.Data().Vertices)) {}

private:
    std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override {
        return EnterConvex(_planes, origin, direction);
    }

    std::vector<Vec4> _planes;
};

}  // namespace kavrel
