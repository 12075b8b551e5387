#pragma once

#include "core/events/Message.h"
#include "tracking/TrackingTypes.h"

namespace kavrel {

/// The floor has been mapped well enough; the payload is the plane that qualified. The measuring mode sends it too,
/// whatever its name says.
using AREnvironmentMappedEvent = Message<"ARPlan.AREnvironmentMappedEvent", TrackableId>;

}  // namespace kavrel
