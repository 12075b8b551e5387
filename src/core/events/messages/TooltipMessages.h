#pragma once

#include "core/events/Message.h"

// Nobody subscribes to these: the tooltip rules see them through the message tap.
namespace kavrel {

using HideApertureModeTooltipsEvent = Message<"Tooltips.HideApertureModeTooltipsEvent">;
using HideCornerTooltipEvent = Message<"Tooltips.HideCornerTooltipEvent">;
using HideOneToOneModeTooltipEvent = Message<"Tooltips.HideOneToOneModeTooltipEvent">;
using HideTileTooltipEvent = Message<"Tooltips.HideTileTooltipEvent">;
using ShowCornerTooltipEvent = Message<"Tooltips.ShowCornerTooltipEvent">;
using ShowEnvironmentMappingTooltipEvent = Message<"Tooltips.ShowEnvironmentMappingTooltipEvent">;
using ShowOneToOneModeTooltipEvent = Message<"Tooltips.ShowOneToOneModeTooltipEvent">;
using ShowSegmentAndApertureSelectionTooltipsEvent = Message<"Tooltips.ShowSegmentAndApertureSelectionTooltipsEvent">;
using ShowSetApertureHeightTooltipEvent = Message<"Tooltips.ShowSetApertureHeightTooltipEvent">;
using ShowSetApertureMountingHeightTooltipEvent = Message<"Tooltips.ShowSetApertureMountingHeightTooltipEvent">;
using ShowSetApertureWidthTooltipEvent = Message<"Tooltips.ShowSetApertureWidthTooltipEvent">;
using ShowTileTooltipEvent = Message<"Tooltips.ShowTileTooltipEvent">;
using ShowKavrelConnectCameraTooltipsEvent = Message<"Tooltips.ShowKavrelConnectCameraTooltipsEvent">;

}  // namespace kavrel
