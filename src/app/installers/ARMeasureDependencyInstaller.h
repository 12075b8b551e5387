/*
 * Holds what the measuring scene adds to the common AR base, from plane analysis and the room to
 * the stack of screens. C++ initialises these members in the order of their declaration, after the
 * base, so the base's plane manager is ready for the detections.
 */
#pragma once

#include "app/installers/ARInstallerBase.h"
#include "engine/ui/Screen.h"
#include "modes/measure/detection/AREdgeDetection.h"
#include "modes/measure/detection/ARStableFloorPlaneDetection.h"
#include "modes/measure/room/ARRoom.h"
#include "modes/measure/ui/ARMeasureApertureUI.h"
#include "modes/measure/ui/ARMeasureReticleUI.h"
#include "modes/measure/ui/ARMeasureShareUI.h"
#include "modes/measure/ui/ARMeasureUI.h"
#include "modes/measure/ui/OutOfViewIndicatorUI.h"
#include "modes/measure/upload/ARMeasurePinCodeProvider.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel {

/// The scene "AR Measure".
class ARMeasureDependencyInstaller : public ARInstallerBase {
public:
    ARMeasureDependencyInstaller(Scene& scene, SharedInstaller& shared);

private:
    // Must stay above _edgeDetection, whose constructor takes it.
    ARWorldLowestHighestPlaneDetection _floor;
    ARMeasure::ARStableFloorPlaneDetection _stableFloor;
    ARMeasure::AREdgeDetection _edgeDetection;
    // One room for the view and the screens, so that they work on the same object.
    ARMeasure::ARRoom _room;
    ARMeasure::ARMeasurePinCodeProvider _pinCodeProvider;

    // From the lowest to the uppermost.
    Screen<ARMeasure::ARMeasureReticleUI> _reticleLabel;
    Screen<ARMeasure::OutOfViewIndicatorUI> _outOfViewIndicator;
    Screen<TooltipController> _tooltips;
    Screen<ARMeasure::ARMeasureUI> _mainPanel;
    Screen<ARMeasure::ARMeasureApertureUI> _aperturePanel;
    Screen<ARMeasure::ARMeasureShareUI> _sharePanel;
};

}  // namespace kavrel
