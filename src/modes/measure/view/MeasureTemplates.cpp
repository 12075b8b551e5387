/*
 * Registers, under the paths of the header, functions that furnish an empty scene object with the
 * renderers, colliders and labels of one template. They share a set of pens, which holds the
 * skin's colours and the stroke texture and gives each painted part its place in the drawing
 * order. The templates fix only structure and looks; positions, texts and wall meshes are filled
 * in by the code that instantiates them. That code finds its parts by component type, so a change
 * to the components here has to be matched there.
 */
#include "modes/measure/view/MeasureTemplates.h"

#include <utility>

#include <QImage>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/graphics/TextLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "modes/measure/view/ARMeasureReticleVisibilityMonitor.h"
#include "modes/measure/view/ApertureContainer.h"
#include "shell/skin/SkinManager.h"

namespace kavrel::ARMeasure::MeasureTemplates {
namespace {

constexpr float WallLineWidth = 0.03F;
constexpr float GuideLineWidth = 0.016F;

/// What is drawn over what, relative to the floor's veil. The reticles and the labels come above all of these.
enum class Stack { Fill = 1, Line, Marker = Line + 2, MarkerCore };

/// Fades across a line, which smooths its edges.
std::shared_ptr<Texture> StrokeTexture() {
    QImage profile(1, 8, QImage::Format_ARGB32);
    profile.fill(Qt::white);
    // Rows 0 and 7 of the eight become transparent. They stay white, so that filtering towards
    // them fades the line without darkening it.
    for (const int edge : {0, profile.height() - 1}) profile.setPixelColor(0, edge, QColor(255, 255, 255, 0));
    auto texture = std::make_shared<Texture>(std::move(profile));
    texture->Wrap = Texture::WrapMode::Clamp;
    // Smaller levels would average the transparent rows into the opaque ones and make thin lines
    // fainter.
    texture->HasMipMaps = false;
    return texture;
}

/// The strokes, markers and labels that the templates are made of.
struct Pens {
    // `AddTo` fills these four by position, so their order must match its list of colours.
    Color Ink;
    Color Paper;
    Color Accent;
    Color Highlight;
    std::shared_ptr<Texture> Stroke = StrokeTexture();

    static std::shared_ptr<Material> Paint(Color color, Stack stack, std::shared_ptr<Texture> texture = {}) {
        auto material = Shaders::MakeUnlit(color, Shaders::Depth::OnTop, std::move(texture));
        material->SetRenderQueue(material->RenderQueue() + static_cast<int>(stack));
        return material;
    }

    static void AddShape(SceneObject& object, std::shared_ptr<Mesh> mesh, Color color, Stack stack) {
        object.AddComponent<MeshRenderer>(std::move(mesh), Paint(color, stack)).Shadows = ShadowCasting::Off;
    }

    LineRenderer& AddLine(SceneObject& object, Color color, float width) const {
        return object.AddComponent<LineRenderer>(Paint(color, Stack::Line, Stroke), width);
    }

    // The coloured sphere lies inside the larger one and is seen only because its stack step is
    // drawn later. What remains visible of the larger one forms a rim.
    void AddBead(SceneObject& object, Color color) const {
        AddShape(object, Primitives::Sphere(0.024F, 16), Paper, Stack::Marker);
        AddShape(object, Primitives::Sphere(0.017F, 16), color, Stack::MarkerCore);
    }

    static TextLabel& AddLabel(SceneObject& object, Color text, Color pill) {
        auto& label = object.AddComponent<TextLabel>(QString(), LabelStyle{text, pill});
        label.Height = 0.04F;
        label.MinScreenHeight = 28;
        return label;
    }
};

SceneObject& ChildAt(SceneObject& parent, const char* name, Vec3 position) {
    SceneObject& child = parent.CreateChild(name);
    child.SetLocalPosition(position);
    return child;
}

void BuildCorner(SceneObject& object, const Pens& pens) {
    pens.AddBead(object, pens.Accent);
    // `RoomDrawing::DrawCorner` looks for this label among the children and writes the number into
    // it.
    TextLabel& number = Pens::AddLabel(object.CreateChild("Number"), pens.Paper, pens.Accent);
    number.MinScreenHeight = 24;
    number.Lift = 1;
}

void BuildWall(SceneObject& object, const Pens& pens) {
    object.Tag = SegmentTag;
    object.ObjectLayer = Layer::InteractiveObjects;
    // Neither the line nor the collider has a shape yet; `RoomDrawing::DrawWall` supplies the end
    // points and the mesh.
    pens.AddLine(object, pens.Accent, WallLineWidth);
    object.AddComponent<MeshCollider>();
}

void AddFrame(SceneObject& object, const Pens& pens, Color color) {
    LineRenderer& frame = pens.AddLine(object, color, 0.022F);
    // The points span a unit square in local space, so the object's scale stretches the frame to
    // the opening. At a width of 0.9 and a height of 2.1, the corner (0.5, 0.5) lands 0.45 beside
    // and 1.05 above the centre.
    frame.UseWorldSpace = false;
    frame.CornerVertices = 2;
    // It starts in the middle of an edge, so that all four corners are joined.
    frame.Positions = {{0, -0.5F, 0},    {0.5F, -0.5F, 0},  {0.5F, 0.5F, 0},
                       {-0.5F, 0.5F, 0}, {-0.5F, -0.5F, 0}, {0, -0.5F, 0}};
}

void BuildAperture(SceneObject& object, const Pens& pens) {
    object.Tag = ApertureTag;
    object.ObjectLayer = Layer::InteractiveObjects;
    // Width and height follow the object's scale like the frame; the depth stays 0.01, since the
    // drawing leaves z at 1.
    object.AddComponent<BoxCollider>(Vec3(0), Vec3(1, 1, 0.01F));
    Pens::AddShape(object, Primitives::Quad(), pens.Accent.WithAlpha(0.25F), Stack::Fill);
    AddFrame(object, pens, pens.Accent);

    SceneObject& ui = object.CreateChild("UI");
    AddFrame(ui, pens, pens.Highlight);
    auto& selectedFrame = ui.GetComponent<LineRenderer>()->OwnMaterial();
    // Both frames run along the same edges. One step more puts the highlighted one over the plain
    // one while the opening is selected.
    selectedFrame.SetRenderQueue(selectedFrame.RenderQueue() + 1);

    // The holders' positions are stretched with the opening, so 0.5 and -0.5 stay on its edges at
    // any size. Their own scale is undone by `ApertureContainer`, so what hangs below them is
    // measured in unstretched units.
    SceneObject& top = ChildAt(ui, "Top", {0, 0.5F, 0});
    SceneObject& middle = ui.CreateChild("Middle");
    SceneObject& bottom = ChildAt(ui, "Bottom", {0, -0.5F, 0});
    SceneObject& mountingHeight = bottom.CreateChild("Mounting Height");
    SceneObject& contactPoint = bottom.CreateChild("Contact Point");
    pens.AddBead(contactPoint, pens.Highlight);
    // This is a child of the UI and not of "Bottom", because the container undoes the stretch on
    // the line's own object; below "Bottom" it would be undone twice.
    LineRenderer& plumbLine = pens.AddLine(ChildAt(ui, "Plumb Line", {0, -0.5F, 0}), pens.Highlight, GuideLineWidth);
    plumbLine.UseWorldSpace = false;
    // Both points must exist from the start: the container only overwrites the second, and the
    // first stays on the lower edge.
    plumbLine.Positions.assign(2, Vec3(0));

    const auto addLabel = [&](SceneObject& holder, TextLabel::Upright up) {
        TextLabel& label = Pens::AddLabel(holder, pens.Ink, pens.Paper);
        label.Up = up;
        return &label;
    };
    // This has to come after the parts are made, as the container's constructor already uses `UI`
    // to hide it.
    object.AddComponent<ApertureContainer>(ApertureContainer::Parts{
        .UI = &ui,
        .UIObjects = {&top, &middle, &bottom},
        .Width = {addLabel(top, TextLabel::Upright::CameraUp)},
        .Height = {addLabel(middle, TextLabel::Upright::CameraLeft)},
        .MountingHeight = {addLabel(mountingHeight, TextLabel::Upright::CameraLeft)},
        .MountingHeightObject = &mountingHeight,
        .MountingHeightLines = {&plumbLine},
        .ContactPoints = {&contactPoint},
    });
}

}  // namespace

// The registered functions hold the pens and the looks by value, so they do not depend on this
// call's locals or arguments. The event bus is held by reference and has to outlive the point
// reticle's template.
void AddTo(Resources& resources, const ARLooks& looks, const SkinManager& skin, IEventHub& eventBus) {
    const auto color = [&](const char* key) { return Color::From(skin.GetColor(key)); };
    const Pens pens{color("text"), color("overlay.text"), color("accent"), color("warning")};
    // `build` is a plain function pointer, so a lambda passed here must capture nothing and gets
    // its colours through the pens. The two reticles need the looks as well, which is why they are
    // registered directly.
    const auto add = [&](const QString& path, void (*build)(SceneObject&, const Pens&)) {
        resources.AddTemplate(path, [pens, build](SceneObject& object) { build(object, pens); });
    };

    resources.AddTemplate(PointReticle, [pens, looks, &eventBus](SceneObject& object) {
        looks.AddPointReticle(object);
        // Corners are aimed at from across the room, where the plain ring is faint.
        Pens::AddShape(object, Primitives::Ring(0.07F, 0.092F), pens.Accent, Stack::Marker);
        pens.AddLine(object, pens.Accent, GuideLineWidth);
        object.AddComponent<ARMeasureReticleVisibilityMonitor>(eventBus);
    });
    resources.AddTemplate(ApertureReticle, [pens, looks](SceneObject& object) {
        looks.AddPointReticle(object);
        // The line goes onto the reticle's own object, where `ApertureGuides` expects to find both
        // components.
        pens.AddLine(object, pens.Highlight, WallLineWidth);
    });
    add(Corner, BuildCorner);
    add(Wall, BuildWall);
    add(Aperture, BuildAperture);
    add(CornerHighlight, [](SceneObject& object, const Pens& with) {
        Pens::AddShape(object, Primitives::Ring(0.1F, 0.12F), with.Highlight, Stack::Marker);
    });
    add(WallLabel, [](SceneObject& object, const Pens& with) { Pens::AddLabel(object, with.Ink, with.Paper); });
    // The colours are swapped against the wall label's, which tells a guide's measure from a
    // finished one.
    add(GuideLabel, [](SceneObject& object, const Pens& with) { Pens::AddLabel(object, with.Paper, with.Ink); });
    add(MountingHeightLine,
        [](SceneObject& object, const Pens& with) { with.AddLine(object, with.Accent, GuideLineWidth); });
    add(DimensionLine,
        [](SceneObject& object, const Pens& with) { with.AddLine(object, with.Highlight, GuideLineWidth); });
    add(WidthPoint, [](SceneObject& object, const Pens& with) { with.AddBead(object, with.Highlight); });
}

}  // namespace kavrel::ARMeasure::MeasureTemplates
