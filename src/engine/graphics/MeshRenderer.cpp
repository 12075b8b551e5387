/*
 * Holds a mesh handed to it from outside. A clone points to the same mesh and material, not to
 * copies, so a change within either reaches both renderers.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/SceneObject.h"

namespace kavrel {

MeshRenderer::MeshRenderer(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : Renderer(object) {
    SetMesh(std::move(mesh));
    SetMaterial(std::move(material));
}

Component* MeshRenderer::CloneTo(SceneObject& target) const {
    auto& twin = target.AddComponent<MeshRenderer>(GetMesh(), SharedMaterial());
    twin.Shadows = Shadows;
    twin.ReceiveShadows = ReceiveShadows;
    return &twin;
}

}  // namespace kavrel
