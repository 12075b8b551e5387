#pragma once

#include "core/events/Message.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// In the world.
struct ReticlePosition {
    Vec3 Position{};
    Vec3 TipPosition{};
};

/// Whole numbers.
struct ARMeasureReticleValues {
    float Distance = 0;  ///< centimetres from the last corner
    float Angle = 0;     ///< degrees of turn from the last wall
    bool DisplayAngle = false;
};

struct ARMeasureReticlePositionChangedEvent
    : Message<"ARMeasure.ARMeasureReticlePositionChangedEvent", ReticlePosition> {
    using ReticlePosition = ARMeasure::ReticlePosition;
    using Message::Message;
};

struct ARMeasureReticleValuesChangedEvent
    : Message<"ARMeasure.ARMeasureReticleValuesChangedEvent", ARMeasureReticleValues> {
    using ARMeasureReticleValues = ARMeasure::ARMeasureReticleValues;
    using Message::Message;
};

/// Whether the reticle has values to show. Sent in every frame; the last of a frame holds.
using ARMeasureReticleStateChangedEvent = Message<"ARMeasure.ARMeasureReticleStateChangedEvent", bool>;
/// The reticle came on to the screen, or left it.
using ARMeasureReticleVisibilityChangedEvent = Message<"ARMeasure.ARMeasureReticleVisibilityChangedEvent", bool>;
/// The floor was tapped at this world position.
using ARMeasurePointPlacedEvent = Message<"ARMeasure.ARMeasurePointPlacedEvent", Vec3>;

/// The panel for doors and windows was opened or closed.
using ARMeasureApertureModeStateChangedEvent = Message<"ARMeasure.ARMeasureApertureModeStateChangedEvent", bool>;
/// Whether a wall is selected after a tap.
using ARMeasureEdgeSelectedEvent = Message<"ARMeasure.ARMeasureEdgeSelectedEvent", bool>;
/// Whether a door or a window is selected now.
using ARMeasureApertureSelectedEvent = Message<"ARMeasure.ARMeasureApertureSelectedEvent", bool>;
/// Starts a door or a window on the selected wall.
using ARMeasureAperturePlacementModeSelectedEvent =
    Message<"ARMeasure.ARMeasureAperturePlacementModeSelectedEvent", MeasuredAperture::ApertureType>;
using ApertureCreationFinishedEvent = Message<"ARMeasure.ApertureCreationFinishedEvent", AperturePtr>;
using ARMeasureApertureDeleteRequestEvent = Message<"ARMeasure.ARMeasureApertureDeleteRequestEvent", AperturePtr>;

}  // namespace kavrel::ARMeasure
