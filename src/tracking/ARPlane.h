#pragma once

#include <vector>

#include "engine/SceneObject.h"
#include "tracking/ARSessionOrigin.h"

namespace kavrel {

/// A detected plane. Its object lies at the plane's centre, with the normal as its up axis.
class ARPlane : public Component {
public:
    ARPlane(SceneObject& object, ARSessionOrigin& origin, PlaneState state);

    TrackableId Id() const { return _state.Id; }
    PlaneAlignment Alignment() const { return _state.Alignment; }
    PlaneClassification Classification() const { return _state.Classification; }

    /// In the world.
    Vec3 Center() const { return Object().Position(); }
    Vec3 Normal() const { return Object().Up(); }

    /// Along the object's x and z, in real metres.
    Vec2 Size() const { return _state.Size; }
    float Area() const { return _state.Size.x * _state.Size.y; }
    /// A convex outline of (x, z) around the centre, in real metres, clockwise seen from the normal's side.
    const std::vector<Vec2>& Boundary() const { return _state.Boundary; }
    /// World units to a real metre.
    float WorldScale() const { return _origin.Scale(); }

    /// The plane that this one was merged into, or null.
    ARPlane* SubsumedBy() const { return _subsumedBy.Get(); }

    /// Raised for the first outline too, once the plane's template has been applied.
    Signal<> BoundaryChanged;
    Signal<> SubsumptionChanged;

private:
    template <class, class>
    friend class ARTrackableManager;
    friend class ARPlaneManager;

    bool Apply(const PlaneState& state);
    /// Links and signals wait until all of a frame's planes are in place.
    void Announce(ARPlane* subsumedBy);

    ARSessionOrigin& _origin;
    PlaneState _state;
    WeakRef<ARPlane> _subsumedBy;
    bool _boundaryIsNew = true;
};

}  // namespace kavrel
