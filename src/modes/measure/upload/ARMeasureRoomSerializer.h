#pragma once

#include <QByteArray>
#include <QString>

#include "modes/measure/room/ARRoom.h"
#include "platform/Json.h"

/// Writes a room as the online platform reads it: walls and openings in millimetres, every length as a text that is
/// the same in any locale. An opening without a position is an `InvalidOperationError`.
namespace kavrel::ARMeasure::ARMeasureRoomSerializer {

inline constexpr auto FORMAT_ID = "2958f6b6-d611-433d-811d-828325c74b21";
inline constexpr float SCALE_FACTOR = 1000;

/// The document in its envelope, ready to upload.
QByteArray Serialize(const ARRoom& room);
QString SerializeToString(const ARRoom& room);
Json SerializeWallMeasurement(const MeasurementSegment& wall);
Json SerializeApertureMeasurement(const MeasuredAperture& aperture);

/// The envelope: the length of the text's Base64 as four little-endian bytes, then that Base64 as one gzip member.
QByteArray Compress(const QString& text);

/// "1200;-350"
QString ToString(Vec2 planPoint);

}  // namespace kavrel::ARMeasure::ARMeasureRoomSerializer
