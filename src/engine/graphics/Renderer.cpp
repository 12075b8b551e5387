/*
 * Keeps a renderer's identity, material and bounds. `_material` may be shared with others until
 * `OwnMaterial` swaps in a copy, and `_ownsMaterial` records which of the two it is.
 */
#include "engine/graphics/Renderer.h"

#include "engine/SceneObject.h"
#include "platform/Errors.h"

namespace kavrel {

namespace {

/// Renderers are made on the main thread only.
std::uint64_t NextId() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

Renderer::Renderer(SceneObject& object) : Component(object), _id(NextId()) {}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // The new material may have other users, so the next `OwnMaterial` must copy again.
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!_material) throw InvalidOperationError(Object().Name + " has no material.");
    if (!std::exchange(_ownsMaterial, true)) _material = _material->Copy();
    return *_material;
}

Bounds Renderer::WorldBounds() const {
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

}  // namespace kavrel
