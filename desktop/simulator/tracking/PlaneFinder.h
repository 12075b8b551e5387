#pragma once

#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "simulator/camera/View.h"
#include "simulator/room/RoomLayout.h"
#include "simulator/tracking/SeenArea.h"
#include "simulator/tracking/TrackableIds.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel::simulator {

/// Finds planes where the camera looks. They grow; two that meet on one surface merge into the older; and a scrap
/// that is not seen again is given up. Views are in room coordinates, all else in the session's.
class PlaneFinder {
public:
    /// `ids` must outlive it.
    PlaneFinder(const RoomLayout& layout, const Pose& sessionOrigin, TrackableIds& ids);

    void Observe(const View& view, Seconds now);

    std::vector<PlaneState> Planes() const;
    bool Knows(TrackableId plane) const;
    /// Whether the floor and every wall have been seen whole.
    bool HasFoundRoom() const;
    /// Appends the hits on the planes' fronts, nearest first. An estimated hit is one anywhere on the real surface.
    void Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const;

private:
    struct Plane {
        TrackableId Id;
        SeenArea Area;
        Seconds LastSeen{};
        TrackableId SubsumedBy;
        std::uint64_t Revision = 1;
    };

    struct Surface {
        Rectangle InRoom;
        Rectangle InSession;
        PlaneAlignment Alignment;
        PlaneClassification Classification;
        /// Oldest first.
        std::vector<Plane> Planes;
    };

    void Extend(Surface& surface, const SeenArea& seen, Seconds now, bool report);

    TrackableIds& _ids;
    std::vector<Surface> _surfaces;
    Seconds _nextReport{};
};

}  // namespace kavrel::simulator
