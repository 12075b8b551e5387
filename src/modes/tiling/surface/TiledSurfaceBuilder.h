#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "engine/Scene.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "modes/tiling/model/TiledSurface.h"

namespace kavrel::ARTile {

/// Makes the scene objects of a tapped-out surface, at height 0: its markers, its mesh with a collider and, while it
/// has no tile, an outline. The caller places them and gives the mesh its material.
class TiledSurfaceBuilder {
public:
    struct BuildResult {
        MeshRenderer& PlaneMeshRenderer;
        /// The root of all that was made.
        SceneObject& Plane;
    };

    explicit TiledSurfaceBuilder(Scene& scene);

    /// Nothing for a surface without points. `layer` and `tag` are for the mesh's object.
    std::optional<BuildResult> GenerateSurface(const EditableTiledSurface& surface, Layer layer, const QString& tag,
                                               bool drawEdgePoints) const;

private:
    SceneObject& CreateOutline(const EditableTiledSurface& surface) const;
    static void AddPointToLineRenderer(LineRenderer& line, Vec3 position);

    Scene& _scene;
    std::shared_ptr<Material> _outlineMaterial;
};

}  // namespace kavrel::ARTile
