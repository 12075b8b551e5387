/*
 * Works out room corners in two stages whenever the planes change. Walls that changed together are
 * first intersected in pairs, by casting short rays out through their side ends, and each pair
 * that meets leaves one point at floor height. Those points are stored between changes; the edges
 * are then built anew from all of them, by merging the points that lie near to each other.
 */
#include "modes/measure/detection/AREdgeDetection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {
namespace {

/// How far inside its plane a ray starts, and how far beyond its ends a plane still counts as hit.
constexpr float Margin = 0.02F;

// Starts inside out, so the first `Add` sets both corners, and a box without points contains
// nothing.
struct BoundingBox2D {
    Vec2 Min{std::numeric_limits<float>::infinity()};
    Vec2 Max{-std::numeric_limits<float>::infinity()};

    void Add(Vec2 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    bool ContainsPoint(Vec2 point) const {
        return glm::all(glm::lessThanEqual(Min, point)) && glm::all(glm::lessThanEqual(point, Max));
    }
};

struct PlaneRaycastData {
    const ARPlane* Plane;
    /// Along the plane, outwards through the four corners of its outline's box.
    std::array<Ray, 4> Rays;
    BoundingBox2D PlaneBounds;
};

PlaneRaycastData RaycastDataOf(const ARPlane& plane) {
    BoundingBox2D outline;
    BoundingBox2D widened;
    for (const Vec2 point : plane.Boundary()) {
        outline.Add(point);
        // Widens along x only, away from the plane's origin: 1.5 becomes 1.52 and -1.5 becomes
        // -1.52, while y stays as it is.
        widened.Add({point.x + glm::sign(point.x) * Margin, point.y});
    }
    const auto through = [&](float x, float y, float side) {
        // With a right end at x = 1.5 the ray starts at 1.48 and heads right. As the reach is
        // measured from there, 0.05 gets it 0.03 past the end.
        return Ray{plane.Object().TransformPoint({x - side * Margin, 0, y}), plane.Object().Right() * side};
    };
    const auto [min, max] = outline;
    return {&plane,
            {through(min.x, min.y, -1), through(max.x, min.y, 1), through(min.x, max.y, -1), through(max.x, max.y, 1)},
            widened};
}

void CollectHits(const PlaneRaycastData& from, const PlaneRaycastData& target, float reach, std::vector<Vec3>& hits) {
    for (const Ray& ray : from.Rays) {
        // This meets the target's endless plane; the bounds check below drops hits that lie beyond
        // the wall's own extent.
        const auto distance = ray.IntersectPlane(target.Plane->Center(), target.Plane->Normal());
        if (!distance || *distance > reach) continue;
        const Vec3 hit = ray.GetPoint(*distance);
        if (target.PlaneBounds.ContainsPoint(OnPlan(target.Plane->Object().InverseTransformPoint(hit)))) {
            hits.push_back(hit);
        }
    }
}

// Divides by the number of points, so `points` must not be empty; both callers see to that.
Vec3 MeanAtHeight(const std::vector<Vec3>& points, float y) {
    Vec2 sum{};
    for (const Vec3 point : points) sum += OnPlan(point);
    return AtHeight(sum / static_cast<float>(points.size()), y);
}

}  // namespace

AREdgeDetection::AREdgeDetection(ARPlaneManager& planeManager, const ARWorldLowestHighestPlaneDetection& floor,
                                 const Settings& settings)
    : _planeManager(planeManager),
      _floor(floor),
      _settings(settings),
      _planesChanged(planeManager.PlanesChanged.Connect([this](const auto& changes) { OnPlanesChanged(changes); })) {}

void AREdgeDetection::OnPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    UpdateIntersections(ChangedWalls(changes));
    RebuildEdges();
    for (const ARPlane* removed : changes.Removed) {
        std::erase_if(_planeIntersections, [&](const auto& point) { return point.Planes.Contains(removed->Id()); });
    }
}

std::vector<const ARPlane*> AREdgeDetection::ChangedWalls(const ARPlanesChangedEventArgs& changes) const {
    std::vector<const ARPlane*> walls(changes.Added.begin(), changes.Added.end());
    walls.insert(walls.end(), changes.Updated.begin(), changes.Updated.end());
    std::erase_if(walls, [this](const ARPlane* plane) {
        return plane->Alignment() != PlaneAlignment::Vertical || (_settings.UsePlaneClassificationDuringEdgeDetection &&
                                                                  plane->Classification() != PlaneClassification::Wall);
    });
    return walls;
}

void AREdgeDetection::UpdateIntersections(const std::vector<const ARPlane*>& walls) {
    const auto hasChanged = [&](TrackableId id) { return std::ranges::find(walls, id, &ARPlane::Id) != walls.end(); };
    const auto isSubsumed = [this](TrackableId id) {
        const ARPlane* plane = _planeManager.GetPlane(id);
        return plane && plane->SubsumedBy();
    };
    // A pair goes if both of its walls changed, since just those pairs are measured again below.
    // If A and B changed but C did not, A-B is renewed and A-C keeps its point. Pairs with a
    // subsumed wall go in either case.
    std::erase_if(_planeIntersections, [&](const PlaneIntersectionPoint& point) {
        const auto [first, second] = point.Planes;
        return (hasChanged(first) && hasChanged(second)) || isSubsumed(first) || isSubsumed(second);
    });

    std::vector<PlaneRaycastData> table;
    for (const ARPlane* wall : walls) {
        if (!wall->SubsumedBy()) table.push_back(RaycastDataOf(*wall));
    }
    for (auto first = table.begin(); first != table.end(); ++first) {
        for (auto second = first + 1; second != table.end(); ++second) {
            std::vector<Vec3> hits;
            CollectHits(*first, *second, _settings.MaxRaycastDistance, hits);
            // Both directions are needed: where one wall ends against the middle of another, only
            // the rays of the ending wall find the meeting.
            CollectHits(*second, *first, _settings.MaxRaycastDistance, hits);
            if (hits.empty()) continue;
            _planeIntersections.push_back(
                {{first->Plane->Id(), second->Plane->Id()}, MeanAtHeight(hits, _floor.LowestPlaneY())});
        }
    }
}

void AREdgeDetection::RebuildEdges() {
    _edges.clear();
    const auto& points = _planeIntersections;
    std::vector<bool> inEdge(points.size());
    for (std::size_t seed = 0; seed < points.size(); ++seed) {
        if (inEdge[seed]) continue;
        Edge edge{{points[seed]}};
        std::vector<Vec3> places{points[seed].Point};
        for (std::size_t other = 0; other < points.size(); ++other) {
            // Measured from the seed and not from the growing mean: with a join distance of 0.2, a
            // point 0.3 from the seed stays out even if another member lies between them.
            const bool joins = glm::distance(points[other].Point, points[seed].Point) <= _settings.EdgeJoinDistance;
            if (other == seed || !joins) continue;
            inEdge[other] = true;
            edge.PlaneIntersections.push_back(points[other]);
            places.push_back(points[other].Point);
        }
        edge.Point = MeanAtHeight(places, _floor.LowestPlaneY());
        _edges.push_back(std::move(edge));
    }
}

}  // namespace kavrel::ARMeasure
