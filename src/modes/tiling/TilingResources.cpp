#include "modes/tiling/TilingResources.h"

#include <memory>
#include <utility>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/physics/BoxCollider.h"
#include "modes/shared/looks/ARLooks.h"
#include "modes/tiling/surface/EdgePointDataContainer.h"
#include "shell/skin/SkinManager.h"

namespace kavrel::ARTile::TilingResources {
namespace {

/// A higher `layer` is drawn over a lower one. All stay under the reticle.
std::shared_ptr<Material> Paint(const SkinManager& skin, const char* key, float alpha, int layer) {
    auto material = Shaders::MakeUnlit(Color::From(skin.GetColor(key)).WithAlpha(alpha));
    material->SetRenderQueue(material->RenderQueue() - 10 + layer);
    return material;
}

SceneObject& AddShape(SceneObject& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    SceneObject& shape = parent.CreateChild("Shape");
    shape.AddComponent<MeshRenderer>(std::move(mesh), std::move(material)).Shadows = ShadowCasting::Off;
    return shape;
}

/// Markers are made anew with every step of the drum, so they share their meshes.
Resources::Template EdgePointTemplate(const SkinManager& skin) {
    return [rim = Primitives::Disc(0.034F), rimPaint = Paint(skin, "overlay.text", 1, 2),
            dot = Primitives::Disc(0.024F), dotPaint = Paint(skin, "accent", 1, 3)](SceneObject& marker) {
        AddShape(marker, rim, rimPaint);
        AddShape(marker, dot, dotPaint);
        marker.Tag = EdgePointDataContainer::Tag;
        marker.ObjectLayer = Layer::InteractiveObjects;
        // Larger than it looks, to be easy to aim at, and deep enough to reach the floor under the surface.
        marker.AddComponent<BoxCollider>(Vec3(0), Vec3(0.12F, 0.03F, 0.12F));
        marker.AddComponent<EdgePointDataContainer>();
    };
}

/// A small glass model of the corner, turned as the corner will be.
Resources::Template CornerMarkerTemplate(const SkinManager& skin) {
    return
        [floor = Paint(skin, "accent", 0.55F, 1), left = Paint(skin, "accent.light", 0.7F, 2),
         right = Paint(skin, "accent.soft", 0.7F, 2), ring = Paint(skin, "overlay.text", 1, 0)](SceneObject& marker) {
            constexpr float Side = 0.3F;
            AddShape(marker, Primitives::Ring(0.25F, 0.26F), ring);

            SceneObject& model = marker.CreateChild("Model");
            model.SetLocalRotation(YawRotation(45));
            AddShape(model, Primitives::FloorQuad(Vec2(Side)), floor);
            AddShape(model, Primitives::Quad(Vec2(Side)), right).SetLocalPosition(Vec3(0, Side, Side) / 2.0F);
            SceneObject& wall = AddShape(model, Primitives::Quad(Vec2(Side)), left);
            wall.SetLocalPosition(Vec3(-Side, Side, 0) / 2.0F);
            wall.SetLocalRotation(YawRotation(-90));
        };
}

void AddPreset(Resources& resources, const QString& name, float glossiness) {
    auto material = Shaders::MakeStandard(Color::White(), glossiness);
    material->Name = name;
    // A joint is a millimetre or two deep, in a texture that is about a metre wide.
    material->SetFloat(Shaders::Property::Parallax, 0.002F);
    resources.AddMaterial(TileMaterialDB + name, std::move(material));
}

}  // namespace

void AddTo(Resources& resources, const SkinManager& skin, const ARLooks& looks) {
    resources.AddTemplate(PointReticle, [looks](SceneObject& object) { looks.AddPointReticle(object); });
    resources.AddTemplate(EdgePoint, EdgePointTemplate(skin));
    resources.AddTemplate(CornerPlacementMarker, CornerMarkerTemplate(skin));

    resources.AddMaterial(EmptySurface, Paint(skin, "accent", 0.35F, 0));
    resources.AddMaterial(EmptySurfaceOutline, Paint(skin, "overlay.text", 1, 1));
    AddPreset(resources, "TILE", 0.5F);
    AddPreset(resources, "TILE_GLOSSY", 0.9F);
    AddPreset(resources, "TILE_MATT", 0.2F);
}

}  // namespace kavrel::ARTile::TilingResources
