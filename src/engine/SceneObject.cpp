/*
 * Implements the tree of placed objects: links between parent and child, activity, placement and
 * teardown. Changes to local values or parents only mark world matrices stale down the tree, and
 * LocalToWorld rebuilds them on demand up through the parents. Activity is pushed down instead, as
 * components must hear of it. The scene owns the objects, so the links here are plain pointers
 * that SetParent and the destructor must keep matched on both sides.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Errors.h"
#include "platform/Task.h"

namespace kavrel {
namespace {

// Holds a weak reference because the object may be destroyed by other means during the wait.
Task<> DestroyLater(WeakRef<SceneObject> object, Seconds delay) {
    co_await object->GetScene().GetEngine().GetClock().Delay(delay);
    if (object) object->Destroy();
}

}  // namespace

SceneObject::SceneObject(Scene& scene, QString name) : Name(std::move(name)), _scene(scene) {}

// Components go first, the last added before the others, while the object's links are intact.
// Children are not freed here, as the scene owns them; they merely lose their parent.
SceneObject::~SceneObject() {
    while (!_components.empty()) _components.pop_back();
    if (_parent) std::erase(_parent->_children, this);
    for (SceneObject* child : _children) child->_parent = nullptr;
}

SceneObject& SceneObject::CreateChild(QString name) {
    SceneObject& child = _scene.CreateObject(std::move(name));
    child.SetParent(this, Keep::LocalValues);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && &parent->_scene != &_scene) throw ArgumentError(Name + " cannot move to another scene.");
    // Walking up from the new parent finds a cycle before anything has changed, so a throw leaves
    // the tree as it was. The object itself as parent is caught in the first step.
    for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw ArgumentError(Name + " cannot become its own ancestor.");
    }
    // Read before the links change, because both depend on the old parent.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();

    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    // The local values are the same, but under another parent they mean another place.
    InvalidateWorld();

    if (keep == Keep::WorldPlacement) {
        SetWorldPose(pose);
        // With a local scale of one, WorldScale gives what the ancestors contribute. To keep a
        // world scale of 6 under a parent of scale 2, the local scale becomes 6 / 2 = 3.
        SetLocalScale(Vec3(1));
        SetLocalScale(scale / WorldScale());
    }
    RefreshActive();
}

std::vector<SceneObject*> SceneObject::Descendants(Inactive inactive) {
    std::vector<SceneObject*> found;
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        // Skips the whole branch, since nothing below an inactive object is active.
        if (inactive == Inactive::Skip && !object->_activeInHierarchy) continue;
        found.push_back(object);
        // Pushed in reverse, so that the first child is popped first and its branch is finished
        // before the next child's.
        pending.insert(pending.end(), object->_children.rbegin(), object->_children.rend());
    }
    return found;
}

SceneObject* SceneObject::Find(const QString& name) {
    const auto objects = Descendants(Inactive::Include);
    const auto match = std::ranges::find(objects, name, &SceneObject::Name);
    return match == objects.end() ? nullptr : *match;
}

SceneObject& SceneObject::Clone() const {
    SceneObject& twin = _scene.CreateObject(Name);
    // Inactive while it is filled, so that its components are not active before the placement and
    // their enabled state are copied.
    twin.SetActive(false);
    twin.Tag = Tag;
    twin.ObjectLayer = ObjectLayer;
    twin.SetLocalPosition(_localPosition);
    twin.SetLocalRotation(_localRotation);
    twin.SetLocalScale(_localScale);
    for (const auto& component : _components) {
        if (Component* copy = component->CloneTo(twin)) copy->SetEnabled(component->IsEnabled());
    }
    for (const SceneObject* child : _children) child->Clone().SetParent(&twin, Keep::LocalValues);
    twin.SetActive(_activeSelf);
    return twin;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    // Waits for the end of the frame, so code still running in this one can go on using the
    // object. The weak reference makes a second call in the same frame harmless: by then the
    // object is gone and the reference empty.
    _scene.GetEngine().AtEndOfFrame([self = WeakRef(this)] {
        if (self) self->_scene.DestroyNow(*self);
    });
}

void SceneObject::Destroy(Seconds delay) {
    if (!_finished) Spawn(DestroyLater(this, delay));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // The exchange returns the old value, so setting an equal one leaves the matrices of the
    // subtree valid.
    if (std::exchange(_localPosition, position) != position) InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorld();
}

// Undoing the rotation leaves the scale on the diagonal. A mirrored axis keeps its negative sign,
// which the length of a column would lose.
Vec3 SceneObject::WorldScale() const {
    const glm::mat3 unturned = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.Position);
    SetRotation(pose.Rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_worldIsStale) {
        Mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns applies the scale before the rotation, along the object's own axes.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);
        // Refreshing an object refreshes its ancestors too. So no fresh object has a stale
        // ancestor, and InvalidateWorld relies on that when it stops early.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldIsStale = false;
    }
    return _localToWorld;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Stored before it is refreshed, so that GetComponent already finds it if it becomes enabled
    // then.
    Component& added = *_components.emplace_back(std::move(component));
    added._attached = !_finished;
    added.RefreshActive();
    return added;
}

void SceneObject::Remove(const Component& component) {
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneObject::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    // Set before the calls below, because the children read it from their parent. An unchanged
    // value has ended the walk above, as nothing further down can differ.
    _activeInHierarchy = active;
    // By index and by copy, because a component may add components and children when it is enabled.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshActive();
    for (SceneObject* child : std::vector(_children)) child->RefreshActive();
}

void SceneObject::InvalidateWorld() {
    // The children of a stale object are stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (SceneObject* child : _children) child->InvalidateWorld();
}

void SceneObject::Finish() {
    if (std::exchange(_finished, true)) return;
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
    // After the components have finished, so that weak references to the object still work during
    // OnDestroy.
    ExpireReferences();
}

}  // namespace kavrel
