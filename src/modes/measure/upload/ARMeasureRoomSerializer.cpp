/*
 * Packs a measured room for upload in two stages: SerializeToString builds an indented JSON text
 * from the walls and openings, and Compress wraps that text in the binary envelope. Walls and
 * openings share Millimetres, so their lengths take the same form. Nothing is kept between calls,
 * and a failure leaves as an exception, not as a partial result.
 */
#include "modes/measure/upload/ARMeasureRoomSerializer.h"

#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/Errors.h"

namespace kavrel::ARMeasure::ARMeasureRoomSerializer {
namespace {

QString Millimetres(float metres) {
    // Seven significant digits drop the float's rounding noise: 1.2 m becomes "1200". From 10000 m
    // on the text takes an exponent, as in "1E+07".
    const float value = metres * SCALE_FACTOR;
    // A negative zero is written without its sign.
    return value == 0 ? QStringLiteral("0") : QString::number(value, 'G', 7);
}

QByteArray Gzip(const QByteArray& content) {
    // Adding 16 makes zlib write a gzip header and trailer instead of its own.
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    constexpr int DefaultMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Error("Cannot start to compress the room.");
    }
    // deflateBound needs the initialised stream; its worst-case size lets a single Z_FINISH call
    // complete.
    QByteArray member(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(content.size()))), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(content.constData());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(member.data());
    stream.avail_out = static_cast<uInt>(member.size());
    const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // avail_out now counts the unused bytes at the end. deflateEnd runs before the check, so the
    // failing path frees the stream too.
    member.chop(stream.avail_out);
    deflateEnd(&stream);
    if (!whole) throw Error("Cannot compress the room.");
    return member;
}

}  // namespace

QByteArray Serialize(const ARRoom& room) {
    return Compress(SerializeToString(room));
}

QString SerializeToString(const ARRoom& room) {
    Json document{{"formatId", FORMAT_ID}, {"walls", Json::array()}, {"apertures", Json::array()}};
    for (const auto& wall : room.Walls) document["walls"].push_back(SerializeWallMeasurement(*wall));
    for (const auto& opening : room.Apertures) document["apertures"].push_back(SerializeApertureMeasurement(*opening));
    return QString::fromStdString(document.dump(2));
}

Json SerializeWallMeasurement(const MeasurementSegment& wall) {
    return {{"from", ToString(wall.Point1->PointPosition2D())}, {"to", ToString(wall.Point2->PointPosition2D())}};
}

Json SerializeApertureMeasurement(const MeasuredAperture& aperture) {
    if (!aperture.Position) throw InvalidOperationError("A door or window has no position.");
    return {{"position", ToString(aperture.Position->PointPosition2D())},
            {"height", Millimetres(aperture.Height)},
            {"width", Millimetres(aperture.Width)},
            {"mountingHeight", Millimetres(aperture.MountingHeight)},
            {"type", static_cast<int>(aperture.Type)}};
}

QByteArray Compress(const QString& text) {
    const QByteArray base64 = text.toUtf8().toBase64();
    QByteArray length(sizeof(qint32), '\0');
    // Counts the Base64 before gzip: the text {} becomes e30=, so the prefix is 04 00 00 00.
    qToLittleEndian(static_cast<qint32>(base64.size()), length.data());
    return length + Gzip(base64);
}

QString ToString(Vec2 planPoint) {
    return Millimetres(planPoint.x) + ';' + Millimetres(planPoint.y);
}

}  // namespace kavrel::ARMeasure::ARMeasureRoomSerializer
