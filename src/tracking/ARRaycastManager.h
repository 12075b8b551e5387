#pragma once

#include <vector>

#include "tracking/ARSessionOrigin.h"

namespace kavrel {

/// Casts rays against the detected planes. Rays, poses and distances are the world's.
class ARRaycastManager : public Component {
public:
    ARRaycastManager(SceneObject& object, ARSessionOrigin& origin) : Component(object), _origin(origin) {}

    TrackableType SupportedTrackableTypes() const { return _origin.Session().Capabilities().RaycastTypes; }

    /// Replaces `hits` with at most one for each plane, nearest first, and says whether there is any. There is none
    /// once the session has stopped.
    bool Raycast(const Ray& ray, std::vector<ARRaycastHit>& hits, TrackableType types = TrackableType::Planes) const;
    /// The same along the main camera's ray through a screen pixel.
    bool Raycast(Vec2 screenPoint, std::vector<ARRaycastHit>& hits, TrackableType types = TrackableType::Planes) const;

private:
    ARSessionOrigin& _origin;
};

}  // namespace kavrel
