#pragma once

#include "core/settings/SettingsRecord.h"
#include "engine/Color.h"

namespace kavrel::ARMeasure {

/// Known as `ARMeasureReticle::Settings`. The reticle and the snapping panel write the two switches.
struct ARMeasureReticleSettings {
    /// Metres on the floor: the reach of snapping, and how near to the first corner a tap closes the room.
    float PointMergeDistance = 0.1F;
    int ARNativeUnitsToCMMultiplier = 100;
    bool AngleSnappingEnabled = false;
    /// Whether the device could do it. No snapping rule reads it.
    bool WallAndEdgeSnappingEnabled = false;

    KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Views.ARMeasure.ARMeasureReticle+Settings", PointMergeDistance,
                           ARNativeUnitsToCMMultiplier, AngleSnappingEnabled, WallAndEdgeSnappingEnabled)
};

/// Known as `ARMeasureView::Settings`.
struct ARMeasureViewSettings {
    /// Of the walls, and of the line from the last corner to the reticle.
    Color DefaultSegmentColor;
    /// Of the selected wall, and of the line along an opening's width.
    Color SelectedSegmentColor;

    KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Views.ARMeasure.ARMeasureView+Settings", DefaultSegmentColor,
                           SelectedSegmentColor)
};

/// Known as `AREdgeDetection::Settings`.
struct AREdgeDetectionSettings {
    /// Metres: meeting points this near to each other are one corner of the room.
    float EdgeJoinDistance = 0.2F;
    /// Metres: how far a ray past a plane's end looks for another plane.
    float MaxRaycastDistance = 0.05F;
    /// Leaves out the vertical planes that are not classified as walls.
    bool UsePlaneClassificationDuringEdgeDetection = false;

    KAVREL_SETTINGS_RECORD("com.kavrel.armeasure.EdgeDetection.AREdgeDetection+Settings", EdgeJoinDistance,
                           MaxRaycastDistance, UsePlaneClassificationDuringEdgeDetection)
};

}  // namespace kavrel::ARMeasure
