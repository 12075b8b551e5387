#pragma once

#include "core/events/IEventHub.h"
#include "tracking/ARPlaneManager.h"

namespace kavrel::ARMeasure {

/// Publishes `AREnvironmentMappedEvent` for the first change in which an upward plane has grown large enough.
class ARStableFloorPlaneDetection {
public:
    ARStableFloorPlaneDetection(ARPlaneManager& planeManager, IEventHub& eventBus);

private:
    void OnPlanesChanged(const ARPlanesChangedEventArgs& changes);

    IEventHub& _eventBus;
    bool _floorAvailable = false;
    Connection _planesChanged;
};

}  // namespace kavrel::ARMeasure
