/*
 * Takes over a plane's state in two steps: `Apply` stores it and moves the object, and `Announce`
 * later sets the merge link and raises the signals.
 */
#include "tracking/ARPlane.h"

#include <utility>

namespace kavrel {

ARPlane::ARPlane(SceneObject& object, ARSessionOrigin& origin, PlaneState state)
    : Component(object), _origin(origin), _state(std::move(state)) {
    object.SetWorldPose(origin.ToWorld(_state.CenterPose));
}

bool ARPlane::Apply(const PlaneState& state) {
    if (state.Revision == _state.Revision && state.SubsumedBy == _state.SubsumedBy) return false;
    // Compared before `_state` is overwritten; the flag then waits for `Announce`.
    _boundaryIsNew = state.Boundary != _state.Boundary;
    _state = state;
    Object().SetWorldPose(_origin.ToWorld(state.CenterPose));
    return true;
}

void ARPlane::Announce(ARPlane* subsumedBy) {
    if (std::exchange(_subsumedBy, subsumedBy).Get() != subsumedBy) SubsumptionChanged.Raise();
    if (std::exchange(_boundaryIsNew, false)) BoundaryChanged.Raise();
}

}  // namespace kavrel
