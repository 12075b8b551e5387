#pragma once

#include <array>
#include <vector>

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "tracking/ARPlaneManager.h"
#include "tracking/ARRaycastManager.h"

namespace kavrel::ARPlace {

/// Finds where the ray through a screen point meets the room: the placed objects that it touches, the point on which
/// an object would stand, and the wall in its way. It keeps its lists from cast to cast.
class ARPlaceRaycaster {
public:
    struct ARPlaceRaycastResult {
        /// The first `NativeRaycastCount` are hits on placed objects, nearest first.
        std::array<RaycastHit, 2> NativeRaycasts;
        int NativeRaycastCount = 0;
        Vec3 FloorPoint{};
        TrackableId FloorTrackable;
        Vec3 WallPoint{};
        WeakRef<ARPlane> WallPlane;

        bool HasARRaycast() const { return FloorTrackable.IsValid(); }
        bool HasWallHit() const { return static_cast<bool>(WallPlane); }
    };

    ARPlaceRaycaster(const Camera& camera, const ARRaycastManager& raycastManager, const ARPlaneManager& planeManager,
                     const ARWorldLowestHighestPlaneDetection& planeDetection);

    /// With `constrainToWall`, a floor point behind a wall gives way to the wall's foot. A valid `preferredTrackable`
    /// is taken even when another plane is nearer.
    void DoRaycast(Vec2 raycastSourcePoint, bool constrainToWall, TrackableId preferredTrackable);

    const ARPlaceRaycastResult& CurrentRaycast() const { return _result; }

private:
    struct PlaneHit {
        ARRaycastHit Hit;
        ARPlane* Plane;

        Vec3 Point() const { return Hit.HitPose.Position; }
        bool IsNearerThan(const PlaneHit& other) const { return Hit.Distance < other.Hit.Distance; }
        bool IsVertical() const { return Plane->Alignment() == PlaneAlignment::Vertical; }
        bool IsWall() const { return Plane->Classification() == PlaneClassification::Wall; }
    };

    void OrderHits();
    /// The first of the ordered hits that `predicate` accepts, or null.
    const PlaneHit* FirstHit(auto predicate) const;
    const PlaneHit* HitOn(TrackableId plane) const;
    const PlaneHit* FloorCandidate(bool constrainToWall) const;

    void StandOnPreferredPlane(const PlaneHit& hit, const PlaneHit& wall, bool constrainToWall, TrackableId preferred);
    void StandOnAnyPlane(const PlaneHit& candidate, const PlaneHit& wall, bool constrainToWall);
    void StandBelowWall(const PlaneHit& candidate, const PlaneHit& wall);
    void SetFloor(const ARRaycastHit& hit);
    void SetFloorAtFootOf(const PlaneHit& wall, const ARPlane& floor);
    void SetWall(const PlaneHit& wall);

    const Camera& _camera;
    const ARRaycastManager& _raycastManager;
    const ARPlaneManager& _planeManager;
    const ARWorldLowestHighestPlaneDetection& _planeDetection;
    std::vector<ARRaycastHit> _hits;
    /// The surest kind of hit first, and within a kind the nearest.
    std::vector<PlaneHit> _orderedHits;
    ARPlaceRaycastResult _result;
};

}  // namespace kavrel::ARPlace
