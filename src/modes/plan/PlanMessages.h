#pragma once

#include <memory>

#include "catalogue/items/ARProjectInfo.h"
#include "core/events/Message.h"

namespace kavrel::ARPlan {

using ProjectPtr = std::shared_ptr<const ARProjectInfo>;

/// A project has been downloaded, or read from the cache. Its scene is still to be built.
using NewARPlanProjectDownloadedEvent = Message<"ARPlan.NewARPlanProjectDownloadedEvent", ProjectPtr>;
/// The room was placed at full scale.
using OneToOneRoomPlacedEvent = Message<"ARPlan.OneToOneRoomPlacedEvent">;
/// Whether the plan view now looks for the print of a project that it has built, and has not found it yet.
using PrintSoughtEvent = Message<"ARPlan.PrintSoughtEvent", bool>;

}  // namespace kavrel::ARPlan
