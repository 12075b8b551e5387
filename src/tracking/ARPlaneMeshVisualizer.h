#pragma once

#include <memory>

#include "engine/graphics/MeshRenderer.h"
#include "tracking/ARPlane.h"
#include "tracking/ARPlaneVisualizer.h"

namespace kavrel {

/// Draws the `ARPlane` of its object, while it is enabled and the plane has not been merged into another. It adds the
/// object's `MeshRenderer` itself.
class ARPlaneMeshVisualizer : public ARPlaneVisualizer {
public:
    ARPlaneMeshVisualizer(SceneObject& object, std::shared_ptr<Material> material);

    /// A fan: the outline in world units, then the centre as the last vertex. Its texture coordinates are real metres
    /// that stay put in the room as the plane grows. It is up to date before later listeners hear `BoundaryChanged`.
    Mesh& GetMesh() const { return *_renderer.GetMesh(); }
    MeshRenderer& GetRenderer() const { return _renderer; }

private:
    void OnEnable() override { RefreshVisibility(); }
    void OnDisable() override { RefreshVisibility(); }
    void RefreshVisibility();
    void RebuildMesh();

    ARPlane& _plane;
    MeshRenderer& _renderer;
    Connection _boundaryChanged;
    Connection _subsumptionChanged;
};

}  // namespace kavrel
