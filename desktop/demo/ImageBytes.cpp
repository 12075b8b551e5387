/*
 * Encodes images in memory as PNG or JPEG, and throws an Error when Qt cannot write the format.
 */
#include "demo/ImageBytes.h"

#include <QBuffer>

#include "platform/Errors.h"

namespace kavrel::demo {
namespace {

QByteArray Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality)) throw Error(QString("Cannot write an image as %1.").arg(format));
    return buffer.data();
}

}  // namespace

QByteArray PngBytes(const QImage& image) {
    // For PNG the quality only trades size for speed; the pixels stay exact.
    return Encode(image, "PNG", 80);
}

QByteArray JpegBytes(const QImage& image) {
    return Encode(image, "JPEG", 92);
}

}  // namespace kavrel::demo
