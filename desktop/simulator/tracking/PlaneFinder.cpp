/*
 * Imitates AR plane detection on the floor, walls, table top and ceiling of a known room. Observe
 * clips each surface to the current view, lets Extend grow, merge or create planes from the
 * visible part, and then drops those that have expired. Each surface is kept in room coordinates,
 * for working out what is seen, and in session coordinates, in which Planes and Raycast report.
 */
#include "simulator/tracking/PlaneFinder.h"

#include <algorithm>

namespace kavrel::simulator {
namespace {

constexpr Seconds ReportInterval{0.25};
// Merged planes linger so that readers of Planes can still learn which plane took them over.
constexpr Seconds MergedLifetime{1};
constexpr Seconds ScrapLifetime{5};
// In square metres.
constexpr float SmallestPlane = 0.1F;
constexpr float LargestScrap = 0.3F;

SeenArea SeenPart(const Rectangle& surface, const View& view) {
    std::vector<Vec2> offsets;
    // Only an eye in front of the surface sees it; from behind, the area stays empty.
    if (glm::dot(view.Eye.Position - surface.Center.Position, surface.Normal()) > 0) {
        // Clip returns points relative to the eye, so they go back into the room before being
        // measured from the surface's centre.
        for (const Vec3 local : view.Clip(surface.Corners())) offsets.push_back(surface.OffsetOf(view.Eye * local));
    }
    return {surface.Size, offsets};
}

}  // namespace

PlaneFinder::PlaneFinder(const RoomLayout& layout, const Pose& sessionOrigin, TrackableIds& ids) : _ids(ids) {
    const auto add = [&](const Rectangle& place, PlaneAlignment alignment, PlaneClassification classification) {
        _surfaces.push_back({place, {sessionOrigin.Inverse() * place.Center, place.Size}, alignment, classification});
    };
    add(layout.Floor(), PlaneAlignment::HorizontalUp, PlaneClassification::Floor);
    for (const Wall wall : Walls) add(layout.WholeWall(wall), PlaneAlignment::Vertical, PlaneClassification::Wall);
    add(layout.TableTop(), PlaneAlignment::HorizontalUp, PlaneClassification::Table);
    add(layout.Ceiling(), PlaneAlignment::HorizontalDown, PlaneClassification::Ceiling);
}

void PlaneFinder::Observe(const View& view, Seconds now) {
    const bool report = now >= _nextReport;
    if (report) _nextReport = now + ReportInterval;
    for (Surface& surface : _surfaces) {
        Extend(surface, SeenPart(surface.InRoom, view), now, report);
        // Runs after Extend, which has just renewed the time of the planes in view.
        std::erase_if(surface.Planes, [now](const Plane& plane) {
            // Extend passes over merged planes, so their time stands still at the moment of
            // merging.
            if (plane.SubsumedBy.IsValid()) return now - plane.LastSeen > MergedLifetime;
            // A plane of 0.2 square metres goes after 5 s out of sight, while one of 0.5 stays, as
            // does a small surface that was seen whole.
            return now - plane.LastSeen > ScrapLifetime && !plane.Area.IsWhole() &&
                   plane.Area.SquareMetres() < LargestScrap;
        });
    }
}

// New planes are appended, so the first one that adjoins the view is the oldest; it keeps its id
// and takes in the others.
void PlaneFinder::Extend(Surface& surface, const SeenArea& seen, Seconds now, bool report) {
    Plane* oldest = nullptr;
    for (Plane& plane : surface.Planes) {
        // Once the oldest has grown, later planes are compared with its new area, so a view that
        // bridges two planes joins them.
        if (plane.SubsumedBy.IsValid() || !plane.Area.Adjoins(oldest ? oldest->Area : seen)) continue;
        plane.LastSeen = now;
        if (!oldest) {
            oldest = &plane;
            // Absorb must stand first: after a true report it would be skipped, and the seen part
            // lost.
            if (plane.Area.Absorb(seen) || report) ++plane.Revision;
        } else {
            oldest->Area.Absorb(plane.Area);
            ++oldest->Revision;
            plane.SubsumedBy = oldest->Id;
            ++plane.Revision;
        }
    }
    // A glimpse below the minimum can extend a plane but not start one.
    if (!oldest && seen.SquareMetres() >= SmallestPlane) surface.Planes.push_back({_ids.Next(), seen, now});
}

std::vector<PlaneState> PlaneFinder::Planes() const {
    std::vector<PlaneState> states;
    for (const Surface& surface : _surfaces) {
        for (const Plane& plane : surface.Planes) {
            const Vec2 center = (plane.Area.Min() + plane.Area.Max()) / 2.0F;
            std::vector<Vec2> boundary = plane.Area.Outline();
            // The boundary is relative to the middle of the plane's extent: for an extent from
            // (-1, 0) to (1, 2), the corner (1, 2) becomes (1, 1).
            for (Vec2& corner : boundary) corner -= center;
            states.push_back({.Id = plane.Id,
                              .Revision = plane.Revision,
                              .SubsumedBy = plane.SubsumedBy,
                              .CenterPose = {surface.InSession.At(center), surface.InSession.Center.Rotation},
                              .Size = plane.Area.Max() - plane.Area.Min(),
                              .Boundary = std::move(boundary),
                              .Alignment = surface.Alignment,
                              .Classification = surface.Classification});
        }
    }
    return states;
}

bool PlaneFinder::Knows(TrackableId plane) const {
    return std::ranges::any_of(_surfaces, [plane](const Surface& surface) {
        return std::ranges::find(surface.Planes, plane, &Plane::Id) != surface.Planes.end();
    });
}

bool PlaneFinder::HasFoundRoom() const {
    return std::ranges::all_of(_surfaces, [](const Surface& surface) {
        // The table and the ceiling are not required. Each floor or wall needs one plane that
        // covers it whole; several partial ones do not add up.
        const bool counts =
            surface.Classification == PlaneClassification::Floor || surface.Classification == PlaneClassification::Wall;
        return !counts || std::ranges::any_of(surface.Planes, &SeenArea::IsWhole, &Plane::Area);
    });
}

void PlaneFinder::Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const {
    // The caller's list may already hold hits, and only those added here are sorted.
    const auto earlierHits = std::ssize(hits);
    for (const Surface& surface : _surfaces) {
        const Rectangle& place = surface.InSession;
        const auto distance = ray.IntersectPlane(place.Center.Position, place.Normal());
        // Skips surfaces that the ray misses, runs along or meets from behind.
        if (!distance || glm::dot(ray.Direction, place.Normal()) >= 0) continue;
        const Vec2 offset = place.OffsetOf(ray.GetPoint(*distance));
        const auto isBetween = [offset](Vec2 min, Vec2 max) {
            // Clamping moves an outside point to the nearest edge, so the distance is how far out
            // it lies; up to a millimetre is forgiven.
            return glm::distance(offset, glm::clamp(offset, min, max)) < 1e-3F;
        };

        for (const Plane& plane : surface.Planes) {
            if (plane.SubsumedBy.IsValid()) continue;
            // The kinds add up from loosest to strictest, so a point within the polygon normally
            // carries them all, and the mask then keeps those asked for.
            TrackableType kinds = TrackableType::PlaneWithinInfinity;
            if (isBetween(-place.Size / 2.0F, place.Size / 2.0F)) kinds = kinds | TrackableType::PlaneEstimated;
            if (isBetween(plane.Area.Min(), plane.Area.Max())) kinds = kinds | TrackableType::PlaneWithinBounds;
            if (plane.Area.Contains(offset)) kinds = kinds | TrackableType::PlaneWithinPolygon;
            if ((kinds & types) == TrackableType::None) continue;
            hits.push_back({{place.At(offset), place.Center.Rotation}, *distance, kinds & types, plane.Id});
        }
    }
    std::ranges::stable_sort(hits.begin() + earlierHits, hits.end(), {}, &ARRaycastHit::Distance);
}

}  // namespace kavrel::simulator
