#include "platform/Images.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/Errors.h"

namespace kavrel::Images {
namespace {

constexpr int LongestSide = 16384;
constexpr int MostPixels = 8192 * 8192;

// The decoders make up what is missing of a picture that is cut off, and only warn; so these look for its end.

bool PngReachesItsEnd(const QByteArray& png) {
    qsizetype at = 8;  // past the signature
    // A chunk: its length, its type, its data and a checksum.
    while (at + 12 <= png.size()) {
        if (png.sliced(at + 4, 4) == "IEND") return true;
        at += 12 + qFromBigEndian<quint32>(png.constData() + at);
    }
    return false;
}

bool JpegReachesItsEnd(const QByteArray& jpeg) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(jpeg[at]); };
    const auto isRestart = [](unsigned char marker) { return marker >= 0xD0 && marker <= 0xD7; };
    qsizetype at = 2;  // past the start-of-image marker
    while (at + 1 < jpeg.size()) {
        // Decoders pass over stray bytes before a marker, with a warning; a zero after 0xFF makes it no marker.
        if (byte(at) != 0xFF || byte(at + 1) == 0) {
            ++at;
            continue;
        }
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) return true;
        at += 2;
        if (marker == 0x01 || isRestart(marker)) continue;  // markers without a segment
        if (at + 1 >= jpeg.size()) return false;
        at += (byte(at) << 8) | byte(at + 1);
        if (marker != 0xDA) continue;
        // A scan's data runs on to the next marker; within it 0xFF is followed by a zero or a restart.
        while (at + 1 < jpeg.size() && (byte(at) != 0xFF || byte(at + 1) == 0 || isRestart(byte(at + 1)))) ++at;
    }
    return false;
}

}  // namespace

QImage Decode(const QByteArray& data) {
    const bool isPng = data.startsWith("\x89PNG");
    if (!isPng && !data.startsWith("\xFF\xD8")) throw FormatError("The image is neither a PNG nor a JPEG.");

    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.width() > LongestSide || size.height() > LongestSide || size.width() * size.height() > MostPixels) {
        throw FormatError(QString("The image is too large: %1 x %2.").arg(size.width()).arg(size.height()));
    }
    QImage image = reader.read();
    if (image.isNull()) throw FormatError("The image does not decode: " + reader.errorString());
    if (!(isPng ? PngReachesItsEnd(data) : JpegReachesItsEnd(data))) throw FormatError("The image is cut off.");
    return image;
}

Task<QImage> DecodeAsync(QByteArray data) {
    return RunOnWorker([data = std::move(data)] { return Decode(data); });
}

}  // namespace kavrel::Images
