#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace kavrel::test {

/// A picture of many colours as a "PNG" or a "JPEG", so that what a decoder makes up for its missing part shows.
inline QByteArray ColourfulPicture(const char* format) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    }
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// What is left of a download that broke off after 60 % of its bytes.
inline QByteArray CutOff(const QByteArray& bytes) {
    return bytes.first(bytes.size() * 6 / 10);
}

}  // namespace kavrel::test
