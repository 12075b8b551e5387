#pragma once

#include <vector>

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "modes/measure/MeasureSettings.h"
#include "tracking/ARPlaneManager.h"

namespace kavrel::ARMeasure {

/// Two planes, in no particular order.
struct PlaneIntersection {
    TrackableId Plane1;
    TrackableId Plane2;

    bool Contains(TrackableId plane) const { return plane == Plane1 || plane == Plane2; }
    bool operator==(const PlaneIntersection& other) const {
        return (Plane1 == other.Plane1 && Plane2 == other.Plane2) || (Plane1 == other.Plane2 && Plane2 == other.Plane1);
    }
};

/// Where two walls meet, on the floor.
struct PlaneIntersectionPoint {
    PlaneIntersection Planes;
    Vec3 Point{};
};

/// A corner of the room, on the floor, with the meeting points that it was made from.
struct Edge {
    std::vector<PlaneIntersectionPoint> PlaneIntersections;
    Vec3 Point{};
};

/// Works out the room's corners from the detected walls. Two walls are compared only when they change together.
class AREdgeDetection {
public:
    using Settings = AREdgeDetectionSettings;

    AREdgeDetection(ARPlaneManager& planeManager, const ARWorldLowestHighestPlaneDetection& floor,
                    const Settings& settings);

    /// The corners of a removed wall stay until the planes change again.
    const std::vector<Edge>& Edges() const { return _edges; }

private:
    void OnPlanesChanged(const ARPlanesChangedEventArgs& changes);
    std::vector<const ARPlane*> ChangedWalls(const ARPlanesChangedEventArgs& changes) const;
    void UpdateIntersections(const std::vector<const ARPlane*>& walls);
    void RebuildEdges();

    ARPlaneManager& _planeManager;
    const ARWorldLowestHighestPlaneDetection& _floor;
    const Settings& _settings;
    std::vector<PlaneIntersectionPoint> _planeIntersections;
    std::vector<Edge> _edges;
    Connection _planesChanged;
};

}  // namespace kavrel::ARMeasure
