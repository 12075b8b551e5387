/*
 * Accepts a measured room by POST, checks it and stores it under a random pin. Unpack peels the
 * envelope in order: length, gzip, Base64, JSON; only a document that passes every step reaches
 * SaveUnderNewPin. A FormatError means bad input and becomes status 400, while a plain Error, as
 * from a failed save, is not caught by the handler.
 */
#include "demo/services/MeasurementUpload.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel::demo {
namespace {

constexpr auto FormatId = "2958f6b6-d611-433d-811d-828325c74b21";
constexpr qsizetype PrefixSize = sizeof(qint32);
// 16,777,216 characters of Base64, which is a document of 12 MiB at most. The stated length is
// checked against this before a buffer of that size is made.
constexpr qint32 LargestDocument = 16 << 20;

/// The content of one gzip member that fills `member` and holds exactly `size` bytes.
QByteArray Gunzip(QByteArrayView member, qint32 size) {
    // Adding 16 to the window bits makes zlib accept a gzip header and nothing else.
    constexpr int GzipOnly = MAX_WBITS + 16;
    QByteArray content(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(member.data());
    stream.avail_in = static_cast<uInt>(member.size());
    stream.next_out = reinterpret_cast<Bytef*>(content.data());
    stream.avail_out = static_cast<uInt>(size);
    if (inflateInit2(&stream, GzipOnly) != Z_OK) throw Error("Cannot start to unpack an upload.");
    // One call must do it all. Content longer than stated never reaches the stream's end, shorter
    // content leaves room in the output, and bytes after the member remain in the input.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
    // Must come before the throw, or zlib's state would leak.
    inflateEnd(&stream);
    if (!whole) throw FormatError("The envelope does not hold one gzip member of the stated length.");
    return content;
}

/// The envelope is a little-endian length, then the gzip of that many characters of Base64.
QByteArray Unpack(const QByteArray& envelope) {
    if (envelope.size() < PrefixSize) throw FormatError("The envelope is missing.");
    const auto size = qFromLittleEndian<qint32>(envelope.constData());
    // The length is signed, so one with its top bit set reads as negative and is refused here.
    if (size <= 0 || size > LargestDocument) throw FormatError("The envelope states an impossible length.");

    const auto decoded = QByteArray::fromBase64Encoding(Gunzip(QByteArrayView(envelope).sliced(PrefixSize), size),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw FormatError("The envelope does not hold Base64 text.");

    // With exceptions off, broken JSON gives a discarded value, which is not an object. That test
    // must come first: indexing an object adds a null for a missing key, which then fails its
    // check, but indexing another type throws.
    Json room = Json::parse(decoded.decoded.toStdString(), nullptr, false);
    if (!room.is_object() || room["formatId"] != FormatId || !room["walls"].is_array() ||
        !room["apertures"].is_array()) {
        throw FormatError("The document is not a measured room.");
    }
    // Returns the bytes as they were sent, without the nulls that the checks may have added to the
    // parsed copy.
    return decoded.decoded;
}

QString SaveUnderNewPin(const QDir& folder, const QByteArray& document) {
    folder.mkpath(".");
    QFile file;
    QString pin;
    do {
        // The upper bound is exclusive, so a pin has six digits and no leading zero.
        pin = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000));
        file.setFileName(folder.filePath(pin + ".json"));
    } while (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.exists());
    // Flushing brings a write error to light before the pin is given out.
    if (!file.isOpen() || file.write(document) != document.size() || !file.flush()) {
        throw Error("Cannot save the measured room as " + file.fileName() + ": " + file.errorString());
    }
    Log::Info("Measured room saved as " + file.fileName());
    return pin;
}

}  // namespace

void AddMeasurementUpload(Router& router, const QString& folder) {
    router.Post("/mobile/SetAarMeasureJson", [folder](const Request& request, const QStringList&) {
        try {
            const QByteArray document = Unpack(request.Files.value("measurementData"));
            return JsonReply({{"pin", SaveUnderNewPin(QDir(folder).absolutePath(), document)}});
        } catch (const FormatError& error) {
            return Reply::Text(400, error.what());
        }
    });
}

}  // namespace kavrel::demo
