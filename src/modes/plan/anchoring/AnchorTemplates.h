#pragma once

#include "engine/Color.h"
#include "engine/Resources.h"

namespace kavrel::ARPlan {

/// Adds the marker of the print's centre, and the reflection for a device that cannot place probes.
void AddAnchorTemplates(Resources& resources, Color markerColor);

}  // namespace kavrel::ARPlan
