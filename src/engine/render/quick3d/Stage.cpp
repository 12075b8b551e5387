#include "engine/render/quick3d/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

/// What is on top comes after every render queue in common use.
constexpr int OnTopQueues = 2000;

/// Quick 3D draws blended things from far to near, with the signed square of this bias added to their distance. One
/// step of the render queue outweighs any distance.
float SortingBias(const Material& material, float farClip) {
    const Shading shading = ShadingOf(material);
    if (IsSolid(shading)) return 0;
    const bool onTop = !IsLit(shading) && material.GetFloat(Shaders::Property::OnTop) != 0;
    const int earlier = Material::TransparentQueue - material.RenderQueue() - (onTop ? OnTopQueues : 0);
    const float distance = static_cast<float>(earlier) * farClip;
    return std::copysign(std::sqrt(std::abs(distance)), distance);
}

/// A node of Quick 3D takes no matrix, so a skew is lost.
void Place(QObject& node, const Mat4& toWorld) {
    const glm::mat3 axes(toWorld);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    const Quat rotation = glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
    node.setProperty("position", ToRightHanded(Vec3(toWorld[3])));
    node.setProperty("rotation", ToRightHanded(glm::normalize(rotation)));
    node.setProperty("scale", QVector3D(scale.x, scale.y, scale.z));
}

}  // namespace

Stage::Stage(QQmlEngine& qml, QQuickItem& parent, WarmUp& warmUp)
    : _warmUp(warmUp),
      _viewport(qml, parent),
      _handOverQuad(Primitives::Quad(Vec2(0.001F))),
      _handOverMaterial(_viewport.Create("unlitMaterial")),
      _handOver(_viewport.Create("model")) {
    _handOverMesh.Update(*_handOverQuad);
    _handOver->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_handOverMesh));
    _handOver->setProperty("material", QVariant::fromValue(_handOverMaterial.get()));
    _handOver->setProperty("visible", false);
    _handOverMaterial->setProperty("fragmentShader", ShaderVariant{ShaderVariant::Program::Unlit}.FragmentShader());
}

bool Stage::Pending::IsReady(const WarmUp& warmUp) const {
    return warmUp.IsDrawn(Program) && std::ranges::all_of(Images, [](const GpuImage* image) { return image->IsDrawn; });
}

void Stage::Show(const Snapshot& snapshot, const Snapshot& previous) {
    _viewport.Item().setVisible(!snapshot.Drawables.empty());
    if (!snapshot.Drawables.empty()) {
        _viewport.Item().setProperty("smoothEdges", snapshot.SmoothEdges);
        ShowCamera(snapshot.View);
    }
    _lighting.Show(snapshot, previous);

    _models.resize(snapshot.Drawables.size());
    for (std::size_t i = 0; i < _models.size(); ++i) {
        const Drawable& drawable = snapshot.Drawables[i];
        if (!_models[i].Model) {
            _models[i].Model = _viewport.Create("model");
        } else if (drawable == previous.Drawables[i] && snapshot.View.FarClip == previous.View.FarClip) {
            continue;
        }
        ShowModel(drawable, snapshot.View.FarClip, _models[i]);
    }
}

bool Stage::Reveal() {
    bool changed = false;
    GpuImage* next = nullptr;
    for (Shown& shown : _models) {
        if (!shown.Waiting) continue;
        if (shown.Waiting->IsReady(_warmUp)) {
            shown.Model->setProperty("material", QVariant::fromValue(shown.Waiting->Material));
            shown.Model->setProperty("visible", true);
            shown.Look = std::move(shown.Waiting->Look);
            shown.Waiting.reset();
            changed = true;
        } else if (!next) {
            const auto& images = shown.Waiting->Images;
            const auto found = std::ranges::find(images, false, &GpuImage::IsDrawn);
            if (found != images.end()) next = *found;
        }
    }
    return HandOver(next) || changed;
}

bool Stage::IsComplete() const {
    return std::ranges::none_of(_models, [](const Shown& shown) { return shown.Waiting.has_value(); });
}

bool Stage::HandOver(GpuImage* image) {
    if (image) {
        // What reads it must not wait for a compile either.
        const ShaderVariant reader{ShaderVariant::Program::Unlit, true, Culling::None, {image->Reading()}};
        if (!_warmUp.IsDrawn(reader)) {
            _warmUp.Prepare(reader);
            image = nullptr;
        }
    }
    if (!image && !_handOver->property("visible").toBool()) return false;

    auto* input = _handOverMaterial->property("colorMap").value<QObject*>();
    input->setProperty("texture", image ? image->Handle() : QVariant());
    _handOver->setProperty("visible", image != nullptr);
    // Behind the eye, so that all of it is cut away.
    _handOver->setProperty("position", ToRightHanded(_eye.Position - _eye.Forward()));
    if (image) image->IsDrawn = true;
    return true;
}

void Stage::DropUnused() {
    _meshes.DropUnused();
    _materials.DropUnused();
}

void Stage::ShowCamera(const Viewpoint& view) {
    _eye = view.Eye;
    auto* camera = _viewport.Item().property("camera").value<QObject*>();
    camera->setProperty("position", ToRightHanded(view.Eye.Position));
    camera->setProperty("rotation", ToRightHanded(view.Eye.Rotation));
    camera->setProperty("fieldOfView", view.FieldOfView);
    camera->setProperty("clipNear", view.NearClip);
    camera->setProperty("clipFar", view.FarClip);
}

void Stage::ShowModel(const Drawable& drawable, float farClip, Shown& shown) {
    QObject& model = *shown.Model;
    GpuMesh& mesh = _meshes.For(drawable.Form.Geometry, _viewport);
    mesh.Update(*drawable.Form.Geometry);
    model.setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&mesh));

    const auto [material, program, images] = _materials.For(drawable);
    const Pending pending{drawable.Look, &material, program, images};
    const bool waits = drawable.IsSeen() && !pending.IsReady(_warmUp);
    if (waits) {
        _warmUp.Prepare(program);
        // A material that changes in place cannot keep its old look.
        const bool keepsLook = shown.Look && model.property("material").value<QObject*>() != &material &&
                               model.property("visible").toBool();
        if (!keepsLook) model.setProperty("visible", false);
        shown.Waiting = pending;
    } else {
        model.setProperty("material", QVariant::fromValue(&material));
        model.setProperty("visible", drawable.IsSeen());
        shown.Look = drawable.Look;
        shown.Waiting.reset();
    }
    model.setProperty("depthBias", SortingBias(*drawable.Look, farClip));
    Place(model, drawable.Form.ToWorld);
}

}  // namespace kavrel::render
