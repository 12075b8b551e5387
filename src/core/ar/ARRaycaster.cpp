/*
 * Sends one ray through a screen point twice, against the interactive objects and against the
 * detected planes, and keeps both answers as the current raycast. The buffers are refilled by the
 * next cast: the chosen plane hit is copied out of its buffer, while the object hits stay a view
 * into theirs.
 */
#include "core/ar/ARRaycaster.h"

#include <algorithm>
#include <utility>

#include <QStringList>

#include "platform/Log.h"

namespace kavrel {
namespace {

using enum TrackableType;

QString NamesOf(TrackableType types) {
    QStringList names;
    for (const auto& [type, name] :
         {std::pair(PlaneWithinPolygon, "PlaneWithinPolygon"), std::pair(PlaneWithinBounds, "PlaneWithinBounds"),
          std::pair(PlaneWithinInfinity, "PlaneWithinInfinity"), std::pair(PlaneEstimated, "PlaneEstimated")}) {
        if ((types & type) != None) names.append(name);
    }
    return names.join(", ");
}

}  // namespace

ARRaycaster::ARRaycaster(ARRaycastManager& raycastManager, ARPlaneManager& planeManager)
    : _raycastManager(raycastManager), _planeManager(planeManager) {
    Log::Development("Available trackables: " + NamesOf(raycastManager.SupportedTrackableTypes()));
}

void ARRaycaster::DoRaycast(const Camera& camera, Vec2 screenReticlePosition, TrackableId preferredTrackable) {
    const Ray ray = camera.ScreenPointToRay(screenReticlePosition);
    const int count = Physics::RaycastNonAlloc(camera.GetEngine(), ray, _nativeResults, MaxPhysicsDistance,
                                               Layer::InteractiveObjects);
    RaycastResult result;
    result.NativeRaycastHits = std::span(_nativeResults).first(static_cast<std::size_t>(count));
    // A miss leaves the wrapper's default hit. `ChooseHit` ends by taking the list's first
    // element, so it relies on the cast having found something.
    if (_raycastManager.Raycast(ray, _raycastHits, Planes)) result.ARRaycast.Value = ChooseHit(preferredTrackable);
    _currentRaycast = result;
}

const ARRaycastHit& ARRaycaster::ChooseHit(TrackableId preferredTrackable) const {
    if (preferredTrackable.IsValid()) {
        const auto preferred = std::ranges::find(_raycastHits, preferredTrackable, &ARRaycastHit::Trackable);
        if (preferred != _raycastHits.end()) return *preferred;
    }
    // The kind outranks the distance, because the whole list is searched for one kind before the
    // next. Given a wall hit inside its outline, then a floor hit beyond its bounds, then a table
    // hit within its bounds, the first pass takes nothing and the second takes the table.
    for (const TrackableType kind : {PlaneWithinPolygon, PlaneWithinBounds, PlaneWithinInfinity}) {
        for (const ARRaycastHit& hit : _raycastHits) {
            const ARPlane* plane = _planeManager.GetPlane(hit.Trackable);
            if (hit.Is(kind) && plane && plane->Alignment() == PlaneAlignment::HorizontalUp) return hit;
        }
    }
    return _raycastHits.front();
}

}  // namespace kavrel
