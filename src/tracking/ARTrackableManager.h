#pragma once

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "tracking/ARManager.h"

namespace kavrel {

/// What one frame changed. The removed are no longer known to their manager, and live until the end of the frame.
template <class T>
struct TrackableChanges {
    std::vector<T*> Added;
    std::vector<T*> Updated;
    std::vector<T*> Removed;
};

/// Keeps one scene object with a `T` for each entry of one of the frame's lists. Hold a `T` by its id or by `WeakRef`.
///
/// `T` is made from its object, the origin and its first `State`; its `Apply` takes a later state and says whether
/// that counts as an update.
template <class T, class State>
class ARTrackableManager : public ARManager {
public:
    ARTrackableManager(SceneObject& object, ARSessionOrigin& origin, QString objectName)
        : ARManager(object, origin), _objectName(std::move(objectName)) {}

    /// In the order they were found.
    const std::vector<T*>& Trackables() const { return _trackables; }

    /// Shows or hides the objects that exist now. They are tracked either way.
    void SetTrackablesActive(bool active) {
        for (T* trackable : _trackables) trackable->Object().SetActive(active);
    }

protected:
    T* Find(TrackableId id) const {
        const auto found = std::ranges::find(_trackables, id, &T::Id);
        return found == _trackables.end() ? nullptr : *found;
    }

    T& Add(const State& state) {
        SceneObject& object = Origin().TrackablesParent().CreateChild(_objectName);
        return *_trackables.emplace_back(&object.AddComponent<T>(Origin(), state));
    }

    void Remove(T& trackable) {
        std::erase(_trackables, &trackable);
        trackable.Object().Destroy();
    }

    TrackableChanges<T> Synchronize(const std::vector<State>& states) {
        TrackableChanges<T> changes;
        for (T* known : _trackables) {
            if (std::ranges::find(states, known->Id(), &State::Id) == states.end()) changes.Removed.push_back(known);
        }
        for (T* gone : changes.Removed) Remove(*gone);
        for (const State& state : states) {
            T* known = Find(state.Id);
            if (!known) {
                changes.Added.push_back(&Add(state));
            } else if (known->Apply(state)) {
                changes.Updated.push_back(known);
            }
        }
        return changes;
    }

    static bool IsEmpty(const TrackableChanges<T>& changes) {
        return changes.Added.empty() && changes.Updated.empty() && changes.Removed.empty();
    }

private:
    QString _objectName;
    std::vector<T*> _trackables;
};

}  // namespace kavrel
