/*
 * Makes five materials once, from the skin's colours, and dresses detected planes and point
 * reticles with them. Whatever is dressed by one instance or its copies shares those materials, so
 * a change to one shows on all of them. The reticle's materials ignore depth, so their layers, 1
 * to 4, settle which shape covers which.
 */
#include "modes/shared/looks/ARLooks.h"

#include <utility>

#include <QPainter>

#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"

namespace kavrel {
namespace {

constexpr float DotSpacing = 0.1F;
constexpr float PinHeight = 0.12F;

/// White, so that the material's colour tints it.
std::shared_ptr<Texture> DotTexture() {
    // One cell spans 0.1 m, so the radius of 4.5 of its 64 pixels gives a dot about 14 mm wide.
    // The weak fill between the dots is the veil.
    QImage cell(64, 64, QImage::Format_ARGB32);
    cell.fill(QColor(255, 255, 255, 28));
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QRectF(cell.rect()).center(), 4.5, 4.5);
    // The painter must let go of the image before the image is moved into the texture.
    painter.end();
    return std::make_shared<Texture>(std::move(cell));
}

/// One of the reticle's materials. A higher `layer` is drawn over a lower one.
std::shared_ptr<Material> ReticleMaterial(Color color, int layer) {
    auto material = Shaders::MakeUnlit(color, Shaders::Depth::OnTop);
    material->SetRenderQueue(material->RenderQueue() + layer);
    return material;
}

void AddShape(SceneObject& object, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material) {
    object.AddComponent<MeshRenderer>(std::move(mesh), material).Shadows = ShadowCasting::Off;
}

}  // namespace

ARLooks::ARLooks(const SkinManager& skin) {
    const auto color = [&](const char* key) { return Color::From(skin.GetColor(key)); };
    _plane = Shaders::MakeFeatheredPlane(color("overlay.text"), DotTexture());
    // 1 / 0.1 repeats the cell ten times per unit of texture coordinate, which is a metre here.
    _plane->SetMainTextureScale(Vec2(1 / DotSpacing));
    _fill = ReticleMaterial(color("overlay.accent").WithAlpha(0.45F), 1);
    _rim = ReticleMaterial(color("overlay").WithAlpha(0.4F), 2);
    _line = ReticleMaterial(color("overlay.text"), 3);
    _accent = ReticleMaterial(color("accent"), 4);
}

ARPlaneMeshVisualizer& ARLooks::AddDetectedPlane(SceneObject& plane) const {
    return plane.AddComponent<ARPlaneMeshVisualizer>(_plane);
}

ARPointReticle& ARLooks::AddPointReticle(SceneObject& object) const {
    const auto addRing = [&](const char* name, float radius,
                             const std::shared_ptr<Material>& material) -> SceneObject& {
        SceneObject& ring = object.CreateChild(name);
        // The dark rim keeps a light ring visible on a light floor.
        AddShape(ring, Primitives::Ring(radius - 0.015F, radius + 0.003F), _rim);
        // At radius 0.07 this ring runs from 0.058 to 0.07 and the rim from 0.055 to 0.073, so 3
        // mm of rim show on either side.
        AddShape(ring, Primitives::Ring(radius - 0.012F, radius), material);
        AddShape(ring, Primitives::Disc(0.018F), _line);
        AddShape(ring, Primitives::Disc(0.013F), _accent);
        return ring;
    };
    SceneObject& normal = addRing("Reticle", 0.07F, _line);
    SceneObject& highlighted = addRing("Highlight Reticle", 0.09F, _accent);
    // Its edge at 0.085 lies beneath the ring, which begins at 0.078, so no gap shows between
    // them.
    AddShape(highlighted, Primitives::Disc(0.085F), _fill);

    SceneObject& pin = object.CreateChild("Pin");
    // Raised by half its height, 0.06, the pin reaches from the floor to the tip at 0.12.
    pin.SetLocalPosition(Axis::Up * (PinHeight / 2));
    AddShape(pin, Primitives::Cylinder(0.0025F, PinHeight, 8), _line);
    SceneObject& tip = object.CreateChild("Tip");
    tip.SetLocalPosition(Axis::Up * PinHeight);
    AddShape(tip, Primitives::Sphere(0.006F, 12), _line);

    auto& reticle = object.AddComponent<ARPointReticle>(tip, normal, highlighted);
    reticle.SetHighlighted(false);
    return reticle;
}

}  // namespace kavrel
