/*
 * Turns the JSON description into scene objects: a root, a turned model under it, and in that the
 * surfaces, blocks and lights. The descriptor collects the renderers of the surfaces in the order
 * of the list, for `RoomCornerGeometry` to bind tiles to. Entries read with `at` are required and
 * throw when absent, while those read with `value` fall back to a default.
 */
#include "modes/tiling/corner/CornerBundle.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/graphics/Light.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/physics/MeshCollider.h"

namespace kavrel::ARTile::CornerBundle {
namespace {

Vec3 ReadVector(const Json& entry, const char* name) {
    // An absent vector reads as zeros, so an entry without "Position" and "Rotation" stands
    // unturned at the model's origin.
    const auto [x, y, z] = entry.value(name, std::array<float, 3>{});
    return {x, y, z};
}

Color ReadColor(const Json& entry, const char* name, const SkinManager& skin) {
    return Color::From(skin.GetColor(entry.at(name).get<QString>()));
}

std::shared_ptr<Material> ReadMaterial(const Json& entry, const SkinManager& skin) {
    return Shaders::MakeStandard(ReadColor(entry, "Color", skin), entry.at("Glossiness").get<float>());
}

SceneObject& Place(SceneObject& parent, const Json& entry) {
    SceneObject& object = parent.CreateChild(entry.at("Name").get<QString>());
    object.SetLocalPosition(ReadVector(entry, "Position"));
    object.SetLocalRotation(Euler(ReadVector(entry, "Rotation")));
    return object;
}

/// A quad whose texture coordinates are metres.
std::shared_ptr<Mesh> SurfaceMesh(const Json& entry) {
    const Vec2 size(entry.at("Size").at(0).get<float>(), entry.at("Size").at(1).get<float>());
    MeshData data = Primitives::Quad(size)->Data();
    // On a surface of 2 by 2.5 m the far corner goes from (1, 1) to (2, 2.5), so a texture keeps
    // its scale whatever the size of the surface.
    for (Vec2& uv : data.Uvs) uv *= size;
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

RoomCornerGeometryDescriptor& Build(Scene& scene, const Json& bundle, const SkinManager& skin) {
    SceneObject& root = scene.CreateObject(bundle.at("Root").get<QString>());
    // Hidden before anything is added, so the half-built corner does not show.
    root.SetActive(false);
    SceneObject& model = root.CreateChild("Model");
    model.SetLocalRotation(YawRotation(bundle.at("Yaw").get<float>()));
    // The descriptor sits beside the root and not under it, so hiding the root leaves its object
    // active.
    auto& descriptor = scene.CreateObject("Corner descriptor").AddComponent<RoomCornerGeometryDescriptor>(root);

    for (const Json& entry : bundle.at("Surfaces")) {
        SceneObject& surface = Place(model, entry);
        surface.Tag = RoomCornerGeometryDescriptor::SurfaceTag;
        auto& renderer = surface.AddComponent<MeshRenderer>(SurfaceMesh(entry), ReadMaterial(entry, skin));
        // Shares the renderer's mesh, so what can be hit is exactly what is drawn.
        surface.AddComponent<MeshCollider>(renderer.GetMesh());
        surface.AddComponent<Outline>(ReadColor(bundle, "OutlineColor", skin)).SetEnabled(false);
        descriptor.TiledSurfaces.push_back({&renderer, entry.value("IsDefault", false)});
    }
    // Blocks get no tag or collider and are not listed in the descriptor, so they are not offered
    // for tiling.
    for (const Json& entry : bundle.at("Blocks")) {
        Place(model, entry)
            .AddComponent<MeshRenderer>(Primitives::Box(ReadVector(entry, "Size")), ReadMaterial(entry, skin));
    }
    for (const Json& entry : bundle.at("Lights")) {
        Place(model, entry).AddComponent<Light>(LightType::Directional).Intensity = entry.at("Intensity").get<float>();
    }
    return descriptor;
}

}  // namespace kavrel::ARTile::CornerBundle
