#pragma once

#include "engine/graphics/Renderer.h"

namespace kavrel {

/// Draws a mesh that it is given.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(SceneObject& object, std::shared_ptr<Mesh> mesh = {},
                          std::shared_ptr<Material> material = {});

    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    Component* CloneTo(SceneObject& target) const override;
};

}  // namespace kavrel
