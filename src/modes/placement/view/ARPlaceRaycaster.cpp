/*
 * Casts one ray against the placed objects and the detected planes, then settles on a floor point
 * and possibly a wall. DoRaycast clears the result, sorts the plane hits into _orderedHits, picks
 * a floor candidate and a wall from them, and lets the StandOn methods decide between the two. The
 * PlaneHit pointers passed around point into that list, so they hold only until the next
 * OrderHits. Several paths end without a floor point, so callers must ask HasARRaycast first.
 */
#include "modes/placement/view/ARPlaceRaycaster.h"

#include <algorithm>
#include <functional>

#include "core/ar/ARRaycaster.h"

namespace kavrel::ARPlace {
namespace {

using enum TrackableType;

/// How far in front of a wall the floor is looked for.
constexpr float WallClearance = 0.05F;

}  // namespace

ARPlaceRaycaster::ARPlaceRaycaster(const Camera& camera, const ARRaycastManager& raycastManager,
                                   const ARPlaneManager& planeManager,
                                   const ARWorldLowestHighestPlaneDetection& planeDetection)
    : _camera(camera), _raycastManager(raycastManager), _planeManager(planeManager), _planeDetection(planeDetection) {}

const ARPlaceRaycaster::PlaneHit* ARPlaceRaycaster::FirstHit(auto predicate) const {
    const auto found = std::ranges::find_if(_orderedHits, predicate);
    return found == _orderedHits.end() ? nullptr : &*found;
}

const ARPlaceRaycaster::PlaneHit* ARPlaceRaycaster::HitOn(TrackableId plane) const {
    return FirstHit([plane](const PlaneHit& hit) { return hit.Hit.Trackable == plane; });
}

void ARPlaceRaycaster::DoRaycast(Vec2 raycastSourcePoint, bool constrainToWall, TrackableId preferredTrackable) {
    const Ray ray = _camera.ScreenPointToRay(raycastSourcePoint);
    _result = {};
    _result.NativeRaycastCount = Physics::RaycastNonAlloc(_camera.GetEngine(), ray, _result.NativeRaycasts,
                                                          ARRaycaster::MaxPhysicsDistance, Layer::InteractiveObjects);
    if (!_raycastManager.Raycast(ray, _hits, Planes)) return;
    OrderHits();

    const PlaneHit* candidate = FloorCandidate(constrainToWall);
    const PlaneHit* wall = FirstHit([](const PlaneHit& hit) { return hit.IsVertical() && hit.IsWall(); });
    if (preferredTrackable.IsValid()) {
        const PlaneHit* preferred = HitOn(preferredTrackable);
        const PlaneHit* hit = preferred ? preferred : candidate;
        if (!hit) return;
        // With no wall, or when the preferred plane is itself the candidate, the hit is used as it
        // is and no wall is reported.
        if (!wall || preferred == candidate) {
            SetFloor(hit->Hit);
        } else {
            StandOnPreferredPlane(*hit, *wall, constrainToWall, preferredTrackable);
        }
    } else if (wall) {
        if (candidate) StandOnAnyPlane(*candidate, *wall, constrainToWall);
    } else if (const PlaneHit* lowest = HitOn(_planeDetection.LowestPlane())) {
        SetFloor(lowest->Hit);
    }
}

void ARPlaceRaycaster::OrderHits() {
    _orderedHits.clear();
    TrackableType listed = None;
    for (const TrackableType kind : {PlaneWithinPolygon, PlaneWithinBounds, PlaneWithinInfinity, PlaneEstimated}) {
        // The hits come nearest first.
        for (const ARRaycastHit& hit : _hits) {
            // A hit can carry several kinds. One marked both polygon and bounds is listed in the
            // first pass and skipped in the second. Kind outranks distance: a polygon hit at 3
            // comes before a hit merely within infinity at 1, so the first match need not be the
            // nearest.
            if (!hit.Is(kind) || hit.Is(listed)) continue;
            if (ARPlane* plane = _planeManager.GetPlane(hit.Trackable)) _orderedHits.push_back({hit, plane});
        }
        listed = listed | kind;
    }
}

// With the constraint on and no ground hit within its bounds, the result may be the wall itself.
// It is then not nearer than the wall, so the StandOn methods go on to look for the wall's foot.
const ARPlaceRaycaster::PlaneHit* ARPlaceRaycaster::FloorCandidate(bool constrainToWall) const {
    const auto isOnKnownGround = [](const PlaneHit& hit) { return hit.Hit.Is(PlaneWithinBounds) && !hit.IsVertical(); };
    if (!constrainToWall || FirstHit(isOnKnownGround)) return FirstHit(std::not_fn(&PlaneHit::IsVertical));
    if (const PlaneHit* wall = FirstHit(&PlaneHit::IsWall)) return wall;
    return _orderedHits.empty() ? nullptr : &_orderedHits.front();
}

void ARPlaceRaycaster::StandOnPreferredPlane(const PlaneHit& hit, const PlaneHit& wall, bool constrainToWall,
                                             TrackableId preferred) {
    if (constrainToWall && !hit.IsNearerThan(wall)) {
        const ARPlane* floor = _planeManager.GetPlane(preferred);
        if (!floor) return;
        SetFloorAtFootOf(wall, *floor);
        // Replaces the id just written: the height comes from the preferred plane, but the hit may
        // be the candidate that stood in for it.
        _result.FloorTrackable = hit.Hit.Trackable;
    } else {
        SetFloor(hit.Hit);
    }
    SetWall(wall);
}

void ARPlaceRaycaster::StandOnAnyPlane(const PlaneHit& candidate, const PlaneHit& wall, bool constrainToWall) {
    if (constrainToWall && !candidate.IsNearerThan(wall)) {
        StandBelowWall(candidate, wall);
        return;
    }
    SetFloor(candidate.Hit);
    if (!constrainToWall) SetWall(wall);
}

void ARPlaceRaycaster::StandBelowWall(const PlaneHit& candidate, const PlaneHit& wall) {
    const Ray down{wall.Point() + wall.Plane->Normal() * WallClearance, Axis::Down};
    // This overwrites _hits, but candidate and wall refer to copies in _orderedHits and stay
    // valid.
    if (_raycastManager.Raycast(down, _hits, PlaneWithinPolygon | PlaneWithinBounds)) {
        const auto below =
            std::ranges::find_if(_hits, [&](const ARRaycastHit& hit) { return hit.Trackable != wall.Hit.Trackable; });
        SetFloor(below == _hits.end() ? candidate.Hit : *below);
    } else {
        const ARPlane* floor = _planeManager.GetPlane(_planeDetection.LowestPlane());
        if (!floor) return;
        const PlaneHit* lowest = HitOn(floor->Id());
        // The first ray's own hit on the lowest plane is kept if it is no farther than the wall; a
        // hit behind the wall gives way to the wall's foot.
        if (lowest && !wall.IsNearerThan(*lowest)) {
            SetFloor(lowest->Hit);
        } else {
            SetFloorAtFootOf(wall, *floor);
        }
    }
    SetWall(wall);
}

void ARPlaceRaycaster::SetFloor(const ARRaycastHit& hit) {
    _result.FloorPoint = hit.HitPose.Position;
    _result.FloorTrackable = hit.Trackable;
}

void ARPlaceRaycaster::SetFloorAtFootOf(const PlaneHit& wall, const ARPlane& floor) {
    // A wall hit at (1, 1.2, -2) over a floor centred at height -1.4 gives (1, -1.4, -2). This
    // suits level planes, whose centre height holds everywhere.
    _result.FloorPoint = {wall.Point().x, floor.Center().y, wall.Point().z};
    _result.FloorTrackable = floor.Id();
}

void ARPlaceRaycaster::SetWall(const PlaneHit& wall) {
    _result.WallPoint = wall.Point();
    _result.WallPlane = wall.Plane;
}

}  // namespace kavrel::ARPlace
