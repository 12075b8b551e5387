#pragma once

#include <QString>

#include "core/events/IEventHub.h"
#include "engine/Resources.h"
#include "modes/shared/looks/ARLooks.h"

/// The objects that the measuring mode puts into the room, by their paths in the scene's resources.
namespace kavrel::ARMeasure::MeasureTemplates {

/// An `ARPointReticle` with the line to the last corner and the visibility monitor.
inline const QString PointReticle = QStringLiteral("ARMeasure/ARPointReticle");
inline const QString CornerHighlight = QStringLiteral("ARMeasure/CornerHighlight");
/// A corner, with a label below it for its number.
inline const QString Corner = QStringLiteral("ARMeasure/MeasurementPoint");
/// A line and a mesh collider.
inline const QString Wall = QStringLiteral("ARMeasure/RoomSegmentPrefab");
inline const QString WallLabel = QStringLiteral("ARMeasure/DimensionText");
/// An `ApertureContainer`, one unit wide and high.
inline const QString Aperture = QStringLiteral("ARMeasure/Aperture");

// The guides while a door or a window is measured.
inline const QString MountingHeightLine = QStringLiteral("ARMeasure/MountingHeightLine");
inline const QString DimensionLine = QStringLiteral("ARMeasure/DimensionLine");
inline const QString GuideLabel = QStringLiteral("ARMeasure/DimensionTextWhite");
/// An `ARPointReticle` with the line along the width.
inline const QString ApertureReticle = QStringLiteral("ARMeasure/ARApertureReticle");
inline const QString WidthPoint = QStringLiteral("ARMeasure/ARApertureWidthCornerPoint");

inline const QString SegmentTag = QStringLiteral("Segment");
inline const QString ApertureTag = QStringLiteral("Aperture");

void AddTo(Resources& resources, const ARLooks& looks, const SkinManager& skin, IEventHub& eventBus);

}  // namespace kavrel::ARMeasure::MeasureTemplates
