#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Physics.h"
#include "tracking/ARPlaneManager.h"
#include "tracking/ARRaycastManager.h"

namespace kavrel {

/// Finds what lies under a screen point: the interactive objects there, and the most floor-like plane. Each user
/// owns one.
class ARRaycaster {
public:
    /// How far a ray looks for interactive objects.
    static constexpr float MaxPhysicsDistance = 100;

    struct ARRaycastHitWrapper {
        ARRaycastHit Value;

        bool HasValue() const { return Value.HitType != TrackableType::None; }
    };

    struct RaycastResult {
        ARRaycastHitWrapper ARRaycast;
        /// At most two, nearest first. Valid until the caster's next cast.
        std::span<const RaycastHit> NativeRaycastHits;

        int NativeRaycastCount() const { return static_cast<int>(NativeRaycastHits.size()); }
    };

    ARRaycaster(ARRaycastManager& raycastManager, ARPlaneManager& planeManager);
    ARRaycaster(const ARRaycaster&) = delete;
    ARRaycaster& operator=(const ARRaycaster&) = delete;

    /// Of the planes that are hit it takes `preferredTrackable`; else the nearest that faces up, a hit inside the
    /// outline before one inside the bounds before one beyond them; else the nearest of any kind.
    void DoRaycast(const Camera& camera, Vec2 screenReticlePosition, TrackableId preferredTrackable = {});

    /// None before the first cast.
    const std::optional<RaycastResult>& CurrentRaycast() const { return _currentRaycast; }

private:
    const ARRaycastHit& ChooseHit(TrackableId preferredTrackable) const;

    ARRaycastManager& _raycastManager;
    ARPlaneManager& _planeManager;
    std::vector<ARRaycastHit> _raycastHits;
    std::array<RaycastHit, 2> _nativeResults;
    std::optional<RaycastResult> _currentRaycast;
};

}  // namespace kavrel
