#pragma once

#include "platform/WeakRef.h"

namespace kavrel {

class Engine;
class Scene;
class SceneObject;

/// A behaviour or a visible part of a scene object, which owns it. Made by `SceneObject::AddComponent`; the
/// constructor takes that object first and then the component's dependencies.
///
/// Life: constructor, `OnEnable`, `Start` before the first update, the per-frame calls while it is active,
/// `OnDisable`, `OnDestroy`, destructor. When its scene closes, the scene's services are still there during
/// `OnDestroy` but gone by the destructor. An exception from any of these calls is logged.
class Component : public Referable {
public:
    explicit Component(SceneObject& object) : _object(object) {}
    virtual ~Component() = default;

    SceneObject& Object() const { return _object; }
    Scene& GetScene() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active with all its ancestors.
    bool IsActive() const { return _active; }

    /// Disables the component now and removes it from its object at the end of the frame.
    void Destroy();

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void BeforeRender() {}
    virtual void OnDestroy() {}

    /// Adds a twin of this component to `target`, for `SceneObject::Clone`. Without it, a clone lacks the component.
    virtual Component* CloneTo(SceneObject& /*target*/) const { return nullptr; }

private:
    friend class Engine;
    friend class SceneObject;

    void RefreshActive();
    void Finish();

    SceneObject& _object;
    bool _enabled = true;
    bool _attached = false;
    bool _active = false;
    bool _started = false;
    bool _finished = false;
};

}  // namespace kavrel
