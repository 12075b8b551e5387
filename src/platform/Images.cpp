#include "platform/Images.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/Errors.h"

namespace kavrel::Images {
namespace {

constexpr int LongestSide = 16384;
constexpr int MostPixels = 8192 * 8192;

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
    return image;
}

Task<QImage> DecodeAsync(QByteArray data) {
    return RunOnWorker([data = std::move(data)] { return Decode(data); });
}

}  // namespace kavrel::Images
