/*
 * Turns the enabled, attached, finished and object states into one active flag, and tells the
 * engine and the component when it changes.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace kavrel {

Scene& Component::GetScene() const {
    return _object.GetScene();
}

Engine& Component::GetEngine() const {
    return GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActive();
}

void Component::Destroy() {
    SetEnabled(false);
    // A second `Destroy` queues a second action; the weak reference has expired by then, so it
    // does nothing.
    GetEngine().AtEndOfFrame([self = WeakRef(this)] {
        Component* component = self.Get();
        if (!component) return;
        component->Finish();
        component->_object.Remove(*component);
    });
}

void Component::RefreshActive() {
    const bool active = _attached && !_finished && _enabled && _object.IsActiveInHierarchy();
    if (active == _active) return;
    // Stored first, so a nested refresh compares with the new state.
    _active = active;
    active ? GetEngine().Activate(*this) : GetEngine().Deactivate(*this);
    Log::Guarded([&] { active ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (_finished) return;
    // Set first, so that the refresh switches the component off and `OnDisable` precedes
    // `OnDestroy`.
    _finished = true;
    RefreshActive();
    Log::Guarded([this] { OnDestroy(); });
    ExpireReferences();
}

}  // namespace kavrel
