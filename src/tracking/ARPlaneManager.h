#pragma once

#include <functional>

#include "tracking/ARPlane.h"
#include "tracking/ARTrackableManager.h"

namespace kavrel {

using ARPlanesChangedEventArgs = TrackableChanges<ARPlane>;

/// Keeps an object with an `ARPlane` for each horizontal or vertical plane that the device detects.
class ARPlaneManager : public ARTrackableManager<ARPlane, PlaneState> {
public:
    ARPlaneManager(SceneObject& object, ARSessionOrigin& origin) : ARTrackableManager(object, origin, "AR Plane") {}

    /// Null for the invalid id and for a plane that has been removed.
    ARPlane* GetPlane(TrackableId id) const { return Find(id); }

    /// Dresses the object of each new plane, which has its `ARPlane` already. Without it planes are not drawn.
    std::function<void(SceneObject&)> PlaneTemplate;

    /// Raised in every frame that changed a plane. One that is in view keeps being reported as updated.
    Signal<const ARPlanesChangedEventArgs&> PlanesChanged;

private:
    void OnFrame(const TrackingFrame& frame) override;
    void Request() override { Session().Requested.Planes = IsActive(); }
};

}  // namespace kavrel
