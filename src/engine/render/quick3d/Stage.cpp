#include "engine/render/quick3d/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

/// The most pixels of maps that a frame hands over, but for a single larger map: each costs fresh memory for it and
/// its mip maps, the copying of its pixels and the making of its mip maps.
constexpr qint64 HandOverPixels = 2 * 1024 * 1024;
/// The most looks that a frame draws out of sight, each of which may make a pipeline.
constexpr std::size_t RehearsalsPerFrame = 2;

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

/// Whether the drawable's look is still what the model shows.
bool HasSameLook(const Drawable& shown, const Drawable& drawable) {
    const auto isMirrored = [](const Drawable& one) { return glm::determinant(one.Form.ToWorld) < 0; };
    return shown.Look == drawable.Look && shown.LookRevision == drawable.LookRevision &&
           shown.ReceiveShadows == drawable.ReceiveShadows &&
           (shown.Form.ToWorld == drawable.Form.ToWorld || isMirrored(shown) == isMirrored(drawable));
}

}  // namespace

Stage::Stage(QQmlEngine& qml, QQuickItem& parent)
    : _viewport(qml, parent), _handOverQuad(Primitives::Quad(Vec2(0.001F))) {
    _handOverMesh.Update(*_handOverQuad);
    for (Reader& reader : _readers) {
        reader.Material = _viewport.Create("unlitMaterial");
        reader.Model = _viewport.Create("model");
        reader.Model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_handOverMesh));
        reader.Model->setProperty("material", QVariant::fromValue(reader.Material.get()));
        reader.Model->setProperty("visible", false);
    }
    _viewport.Item().setVisible(false);
}

bool Stage::IsReady(const GpuMaterials::Look& look) const {
    return _rehearsed.contains(look.Program) && _warmUp.IsDrawn(look.Program) &&
           std::ranges::all_of(look.Images, &GpuImage::IsDrawn);
}

const Snapshot& Stage::Show(const Snapshot& wanted) {
    const std::vector<Drawable>& drawables = wanted.Drawables;
    std::vector<LookRef> looks(drawables.size());
    const std::int64_t uploads = _viewport.Uploads;
    _waiting.clear();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        const Drawable& drawable = drawables[i];
        const auto found = _models.find(drawable.Owner);
        const Shown* shown = found != _models.end() ? &found->second : nullptr;
        if (shown && HasSameLook(shown->Source, drawable)) {
            looks[i] = shown->Look;
            continue;
        }
        looks[i] = _materials.For(drawable);
        // A look that changed in place shows at once.
        if (shown && looks[i] == shown->Look) continue;
        if (drawable.IsSeen() && !IsReady(*looks[i])) {
            _warmUp.Prepare(looks[i]->Program);
            _waiting.push_back(looks[i]);
        }
    }

    _tookIn = _viewport.Uploads != uploads;
    Snapshot showing = wanted;
    std::vector<std::uint64_t> present;
    present.reserve(drawables.size());
    if (!_waiting.empty()) {
        // What arrives waits for all that arrives with it, and the picture stays as it was meanwhile. So does a
        // probe's capture of the scene, which is made once.
        showing.Reflections = _shown.Reflections;
        showing.Drawables.clear();
        std::vector<std::uint64_t> kept;
        for (std::size_t i = 0; i < drawables.size(); ++i) {
            const auto found = _models.find(drawables[i].Owner);
            if (found == _models.end()) continue;
            const bool keepsLook = looks[i] == found->second.Look;
            showing.Drawables.push_back(keepsLook ? drawables[i] : found->second.Source);
            kept.push_back(found->first);
        }
        std::ranges::sort(kept);
        for (const auto& [owner, shown] : _models) {
            if (!std::ranges::binary_search(kept, owner)) showing.Drawables.push_back(shown.Source);
        }
    }

    if (!showing.Drawables.empty()) ShowCamera(showing.View);
    _lighting.Show(showing, _shown);
    for (std::size_t i = 0; i < showing.Drawables.size(); ++i) {
        const Drawable& drawable = showing.Drawables[i];
        present.push_back(drawable.Owner);
        Shown& shown = _models[drawable.Owner];
        // Only what keeps its look is shown while something waits.
        const LookRef look = _waiting.empty() ? looks[i] : shown.Look;
        if (!shown.Model) {
            shown.Model = _viewport.Create("model");
        } else if (drawable == shown.Source && look == shown.Look && showing.View.FarClip == _shown.View.FarClip) {
            continue;
        }
        ShowModel(drawable, look, showing.View.FarClip, shown);
    }
    std::ranges::sort(present);
    std::erase_if(_models, [&](const auto& entry) { return !std::ranges::binary_search(present, entry.first); });
    _shown = std::move(showing);
    return _shown;
}

bool Stage::Prepare(bool smoothEdges, bool idle) {
    // A frame that has taken in new pixels does nothing more.
    const std::vector<GpuImage*> next = _tookIn ? std::vector<GpuImage*>() : NextMaps();
    bool changed = HandOver(next);
    changed |= Rehearse(next.empty() && !_tookIn);
    _tookIn = false;
    changed |= _warmUp.Step(_eye, smoothEdges, idle && !changed);
    const bool rehearses =
        std::ranges::any_of(_rehearsals, [](const auto& model) { return model->property("visible").toBool(); });
    _drawing = !_shown.Drawables.empty() || IsHandingOver() || rehearses || _warmUp.IsDrawing();
    _viewport.Item().setVisible(_drawing);
    return changed;
}

std::vector<GpuImage*> Stage::NextMaps() const {
    std::vector<GpuImage*> next;
    qint64 pixels = 0;
    for (const LookRef& look : _waiting) {
        for (GpuImage* image : look->Images) {
            if (image->IsDrawn || std::ranges::find(next, image) != next.end()) continue;
            const qint64 size = qint64{image->Size().width()} * image->Size().height();
            if (!next.empty() && pixels + size > HandOverPixels) return next;
            next.push_back(image);
            pixels += size;
            if (next.size() == _readers.size()) return next;
        }
    }
    return next;
}

void Stage::Forget() {
    _rehearsed.clear();
    _warmUp.Forget();
    _materials.Forget();
}

bool Stage::HandOver(const std::vector<GpuImage*>& images) {
    bool changed = false;
    for (std::size_t i = 0; i < _readers.size(); ++i) {
        const Reader& reader = _readers[i];
        GpuImage* image = i < images.size() ? images[i] : nullptr;
        if (image) {
            // What reads it must not wait for a compile either.
            const ShaderVariant variant{ShaderVariant::Program::Unlit, true, Culling::None, {image->Reading()}};
            if (_warmUp.IsDrawn(variant)) {
                GpuMaterials::ApplyState(*reader.Material, variant);
            } else {
                _warmUp.Prepare(variant);
                image = nullptr;
            }
        }
        if (!image && !reader.Model->property("visible").toBool()) continue;

        auto* input = reader.Material->property("colorMap").value<QObject*>();
        input->setProperty("texture", image ? image->Handle() : QVariant());
        reader.Model->setProperty("visible", image != nullptr);
        reader.Model->setProperty("position", BehindTheEye(_eye));
        if (image) image->IsDrawn = true;
        changed = true;
    }
    return changed;
}

bool Stage::IsHandingOver() const {
    return std::ranges::any_of(_readers,
                               [](const Reader& reader) { return reader.Model->property("visible").toBool(); });
}

bool Stage::Rehearse(bool now) {
    std::vector<const GpuMaterials::Look*> looks;
    if (now) {
        for (const LookRef& look : _waiting) {
            if (looks.size() == RehearsalsPerFrame) break;
            const ShaderVariant& variant = look->Program;
            const bool isNew = !_rehearsed.contains(variant) && std::ranges::none_of(looks, [&](const auto* other) {
                return other->Program == variant;
            });
            const bool mapsDrawn = std::ranges::all_of(look->Images, &GpuImage::IsDrawn);
            if (isNew && mapsDrawn && _warmUp.IsDrawn(variant)) looks.push_back(look.get());
        }
    }
    bool changed = false;
    while (_rehearsals.size() < looks.size()) {
        auto& model = _rehearsals.emplace_back(_viewport.Create("model"));
        model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_handOverMesh));
    }
    for (std::size_t i = 0; i < _rehearsals.size(); ++i) {
        QObject& model = *_rehearsals[i];
        const bool rehearses = i < looks.size();
        if (!rehearses && !model.property("visible").toBool()) continue;
        model.setProperty("material", QVariant::fromValue(rehearses ? looks[i]->Object.get() : nullptr));
        model.setProperty("visible", rehearses);
        model.setProperty("position", BehindTheEye(_eye));
        if (rehearses) _rehearsed.insert(looks[i]->Program);
        changed = true;
    }
    return changed;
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

void Stage::ShowModel(const Drawable& drawable, LookRef look, float farClip, Shown& shown) {
    QObject& model = *shown.Model;
    GpuMesh& mesh = _meshes.For(drawable.Form.Geometry, _viewport);
    mesh.Update(*drawable.Form.Geometry);
    model.setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&mesh));
    model.setProperty("material", QVariant::fromValue(look->Object.get()));
    model.setProperty("visible", drawable.IsSeen());
    model.setProperty("depthBias", SortingBias(*drawable.Look, farClip));
    Place(model, drawable.Form.ToWorld);
    shown.Source = drawable;
    shown.Look = std::move(look);
}

}  // namespace kavrel::render
