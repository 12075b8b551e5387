#pragma once

#include <memory>

#include "core/events/Message.h"
#include "engine/SceneObject.h"
#include "modes/placement/SaniItemState.h"

namespace kavrel::ARPlace {

/// A sanitary object has been built: its record, and its top-level object, which is still inactive.
using NewGeometryDownloadedEvent =
    Message<"ARPlace.NewGeometryDownloadedEvent", webprotocol::SaniItem, WeakRef<SceneObject>>;
/// Carries the selected object; null when there is none, and while a new one is being placed.
using SelectionChangedEvent = Message<"ARPlan.SelectionChangedEvent", std::shared_ptr<const SaniItemState>>;

}  // namespace kavrel::ARPlace
