#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace kavrel {

/// A line through points, drawn as a ribbon that faces the camera. Its u runs from 0 to 1 along it. Give it an unlit
/// material.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(SceneObject& object, std::shared_ptr<Material> material = {}, float width = 0.01F);

    std::vector<Vec3> Positions;
    /// Otherwise the positions are in the object's own space.
    bool UseWorldSpace = true;
    /// In world units, whatever the object's scale.
    float StartWidth;
    float EndWidth;
    /// The vertices that round each corner; with none it is bevelled.
    int CornerVertices = 0;

    void PrepareFor(const Camera& camera) override;

private:
    /// All that the ribbon depends on, but for the positions.
    struct Layout {
        Mat4 LocalToWorld;
        Vec3 Eye;
        Vec2 Widths;
        bool UseWorldSpace;
        int CornerVertices;

        bool operator==(const Layout&) const = default;
    };

    Component* CloneTo(SceneObject& target) const override;
    MeshData BuildRibbon(Vec3 eye) const;

    std::optional<Layout> _builtLayout;
    std::vector<Vec3> _builtPositions;
};

}  // namespace kavrel
