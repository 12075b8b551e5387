#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/SceneMath.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace kavrel {

class Camera;

enum class ShadowCasting { Off, On, ShadowsOnly };

/// Anything that is drawn. To the picture it is always one mesh with one material at its object's place; without
/// either, nothing is drawn. An object may have several.
class Renderer : public Component {
public:
    explicit Renderer(SceneObject& object);

    /// Names this renderer, and no other, for the life of the process: a picture keeps what it shows of it by this.
    std::uint64_t Id() const { return _id; }

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// A material that only this renderer uses: a copy, made on the first call after `SetMaterial`.
    Material& OwnMaterial();

    /// The world-space box around the mesh.
    Bounds WorldBounds() const;

    /// Called when everything has moved and the picture is about to be made: for a mesh that depends on the viewer.
    virtual void PrepareFor(const Camera& /*camera*/) {}

    ShadowCasting Shadows = ShadowCasting::On;
    bool ReceiveShadows = true;

protected:
    std::shared_ptr<Mesh> _mesh;

private:
    const std::uint64_t _id;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace kavrel
