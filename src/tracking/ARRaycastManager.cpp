/*
 * Casts a world ray in the session's metres and converts the hits back to the world.
 */
#include "tracking/ARRaycastManager.h"

namespace kavrel {

bool ARRaycastManager::Raycast(const Ray& ray, std::vector<ARRaycastHit>& hits, TrackableType types) const {
    hits.clear();
    const ITrackingBackend* backend = _origin.Session().Backend();
    if (!backend) return false;

    // A uniform scale leaves the direction as it is. At a scale of 10, an origin at y = 20 is cast
    // from y = 2, and a hit at 3 metres gets the distance 30.
    backend->Raycast({ray.Origin / _origin.Scale(), ray.Direction}, types, hits);
    for (ARRaycastHit& hit : hits) {
        hit.HitPose = _origin.ToWorld(hit.HitPose);
        hit.Distance *= _origin.Scale();
    }
    return !hits.empty();
}

bool ARRaycastManager::Raycast(Vec2 screenPoint, std::vector<ARRaycastHit>& hits, TrackableType types) const {
    return Raycast(_origin.GetCamera().ScreenPointToRay(screenPoint), hits, types);
}

}  // namespace kavrel
