#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/SceneMath.h"
#include "platform/Clock.h"
#include "platform/WeakRef.h"

namespace kavrel {

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlacement, LocalValues };

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named, placed node of a scene, with its components. Its scene owns it; made by `Scene::CreateObject` or
/// `CreateChild`. Hold one by `WeakRef` unless you own its life.
class SceneObject : public Referable {
public:
    SceneObject(Scene& scene, QString name);
    ~SceneObject();

    QString Name;
    QString Tag;
    Layer ObjectLayer = Layer::Default;

    Scene& GetScene() const { return _scene; }

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// A new active object at this one's origin.
    SceneObject& CreateChild(QString name);
    /// Null makes it a root. The parent must be in the same scene.
    void SetParent(SceneObject* parent, Keep keep);
    /// This object and all below it, depth first in pre-order.
    std::vector<SceneObject*> Descendants(Inactive inactive);
    /// The first of `Descendants` with that name, inactive ones included.
    SceneObject* Find(const QString& name);
    /// A new root with this object's local values, and twins of its children and of the components that can be cloned.
    SceneObject& Clone() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object, with all that is below it then, at the end of the frame.
    void Destroy();
    void Destroy(Seconds delay);

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return {LocalToWorld()[3]}; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The world scale along the object's own axes; exact unless an ancestor skews it.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return kavrel::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return kavrel::TransformPoint(glm::inverse(LocalToWorld()), world); }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Those on this object and below it, in the order of `Descendants`.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive) {
        std::vector<T*> matches;
        for (const SceneObject* object : Descendants(inactive)) {
            for (const auto& component : object->_components) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        }
        return matches;
    }

    /// The first on this object or below it, inactive ones included.
    template <class T>
    T* GetComponentInChildren() {
        const auto matches = GetComponentsInChildren<T>(Inactive::Include);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Component;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(const Component& component);
    void RefreshActive();
    void InvalidateWorld();
    /// Ends the life of its components and empties the references to it.
    void Finish();

    Scene& _scene;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldIsStale = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _finished = false;
};

}  // namespace kavrel
