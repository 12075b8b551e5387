/*
 * Brings a Quick 3D scene up to each snapshot, but holds new looks back until all of them can be
 * drawn without a hitch. `Show` finds a look for each drawable, lists in `_waiting` those that are
 * not ready, and updates the models from the whole snapshot or, while something waits, from a mix
 * of new and old. `GetReady` then works on that list, and the next `Show` tests readiness afresh.
 * `_models` remembers what each owner's model was last given, on which both the comparison and the
 * mix rest.
 */
#include "engine/render/quick3d/Stage.h"

#include <algorithm>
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
    // With a far clip of 100, a material one queue early gets a distance of 100 and a bias of 10,
    // so it sorts as 100 farther away and is drawn sooner. Ten queues late gives -1000 and about
    // -31.6, so it is drawn later. The root undoes the squaring, and `copysign` keeps the
    // direction.
    const Shading shading = ShadingOf(material);
    if (IsSolid(shading)) return 0;
    const bool onTop = !IsLit(shading) && material.GetFloat(Shaders::Property::OnTop) != 0;
    const int earlier = Material::TransparentQueue - material.RenderQueue() - (onTop ? OnTopQueues : 0);
    const float distance = static_cast<float>(earlier) * farClip;
    return std::copysign(std::sqrt(std::abs(distance)), distance);
}

/// A node of Quick 3D takes no matrix, so a skew is lost.
void Place(QObject& node, const Mat4& toWorld) {
    // The columns' lengths are the scale, and what remains is the rotation. A quaternion cannot
    // hold a mirroring, so it goes into the x scale: axes of (-2, 0, 0), (0, 3, 0) and (0, 0, 1)
    // give a scale of (-2, 3, 1) and no rotation.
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
    // Moving keeps the look, but turning mirrored does not, since that changes the culling and so
    // the variant. The determinants are needed only when the matrices differ.
    const auto isMirrored = [](const Drawable& one) { return glm::determinant(one.Form.ToWorld) < 0; };
    return shown.Look == drawable.Look && shown.LookRevision == drawable.LookRevision &&
           shown.ReceiveShadows == drawable.ReceiveShadows &&
           (shown.Form.ToWorld == drawable.Form.ToWorld || isMirrored(shown) == isMirrored(drawable));
}

}  // namespace

Stage::Stage(QQmlEngine& qml, QQuickItem& parent) : _viewport(qml, parent) {
    // `Readying::Frame` shows it once there is something to draw.
    _viewport.Item().setVisible(false);
}

const Snapshot& Stage::Show(const Snapshot& wanted) {
    const std::vector<Drawable>& drawables = wanted.Drawables;
    std::vector<LookRef> looks(drawables.size());
    _waiting.clear();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        const Drawable& drawable = drawables[i];
        const auto found = _models.find(drawable.Owner);
        const Shown* shown = found != _models.end() ? &found->second : nullptr;
        // What is already shown is not tested for readiness again.
        if (shown && HasSameLook(shown->Source, drawable)) {
            looks[i] = shown->Look;
            continue;
        }
        looks[i] = _materials.For(drawable);
        // A look that changed in place shows at once.
        if (shown && looks[i] == shown->Look) continue;
        // A hidden drawable holds nothing up, even if its look is not ready.
        if (drawable.IsSeen() && !_readiness.IsReady(looks[i]->Program, looks[i]->Images)) {
            _readiness.Request(looks[i]->Program);
            _waiting.push_back(looks[i]);
        }
    }

    // All seen drawables count, also those shown already, as the blended ones will be drawn beside
    // them.
    _waitsAmongOpaque = false;
    for (std::size_t i = 0; i < drawables.size() && !_waiting.empty(); ++i) {
        if (drawables[i].IsSeen() && !looks[i]->Program.Blending) _waitsAmongOpaque = true;
    }

    Snapshot showing = wanted;
    std::vector<std::uint64_t> present;
    present.reserve(drawables.size());
    if (!_waiting.empty()) {
        // What arrives waits for all that arrives with it, and the picture stays as it was meanwhile. So does a
        // probe's capture of the scene, which is made once.
        showing.Reflections = _shown.Reflections;
        // A drawable that keeps its look takes its new state, one whose look changes stays wholly
        // as it was, place included, and a new one is left out.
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
        // These are gone from `wanted`, but stay until the arrivals can replace them.
        for (const auto& [owner, shown] : _models) {
            if (!std::ranges::binary_search(kept, owner)) showing.Drawables.push_back(shown.Source);
        }
    }

    if (!showing.Drawables.empty()) ShowCamera(showing.View);
    // Needs the previous snapshot as well, so `_shown` is replaced only at the end.
    _lighting.Show(showing, _shown);
    for (std::size_t i = 0; i < showing.Drawables.size(); ++i) {
        const Drawable& drawable = showing.Drawables[i];
        present.push_back(drawable.Owner);
        // Makes an empty entry for a new owner, which happens only when nothing waits.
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
    // Owners held over while something waits are in `present` too, so their models survive this.
    std::erase_if(_models, [&](const auto& entry) { return !std::ranges::binary_search(present, entry.first); });
    _shown = std::move(showing);
    return _shown;
}

bool Stage::GetReady(bool smoothEdges, bool idle) {
    // A look made ready here appears at the next `Show`, not in this call.
    return _readying.Frame(_eye, _waiting, smoothEdges, idle, !_shown.Drawables.empty(), _waitsAmongOpaque);
}

void Stage::ForgetWhatIsReady() {
    // Models already shown stay, as `Show` asks about readiness only for looks that change.
    _readiness.ForgetWhatIsReady();
}

void Stage::DropUnused() {
    _meshes.DropUnused();
    _materials.DropUnused();
}

void Stage::ShowCamera(const Viewpoint& view) {
    // Kept unconverted for `GetReady`; only the camera's properties are right-handed.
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
    // Last, so that the old look outlives the model's use of it.
    shown.Look = std::move(look);
}

}  // namespace kavrel::render
