#include "engine/render/quick3d/Stage.h"

#include <cmath>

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

Stage::Stage(QQmlEngine& qml, QQuickItem& parent) : _viewport(qml, parent) {}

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
        if (!_models[i]) {
            _models[i] = _viewport.Create("model");
        } else if (drawable == previous.Drawables[i] && snapshot.View.FarClip == previous.View.FarClip) {
            continue;
        }
        ShowModel(drawable, snapshot.View.FarClip, *_models[i]);
    }
}

void Stage::DropUnused() {
    _meshes.DropUnused();
    _materials.DropUnused();
}

void Stage::ShowCamera(const Viewpoint& view) {
    auto* camera = _viewport.Item().property("camera").value<QObject*>();
    camera->setProperty("position", ToRightHanded(view.Eye.Position));
    camera->setProperty("rotation", ToRightHanded(view.Eye.Rotation));
    camera->setProperty("fieldOfView", view.FieldOfView);
    camera->setProperty("clipNear", view.NearClip);
    camera->setProperty("clipFar", view.FarClip);
}

void Stage::ShowModel(const Drawable& drawable, float farClip, QObject& model) {
    GpuMesh& mesh = _meshes.For(drawable.Form.Geometry, _viewport);
    mesh.Update(*drawable.Form.Geometry);
    model.setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&mesh));
    model.setProperty("material", QVariant::fromValue(&_materials.For(drawable)));
    model.setProperty("visible", drawable.IsSeen());
    model.setProperty("depthBias", SortingBias(*drawable.Look, farClip));
    Place(model, drawable.Form.ToWorld);
}

}  // namespace kavrel::render
