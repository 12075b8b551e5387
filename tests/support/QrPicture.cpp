/*
 * Encodes the text with ZXing and paints the resulting bits pixel by pixel, taking the picture's
 * size from the matrix.
 */
#include "support/QrPicture.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace kavrel::test {

QImage QrPicture(const QString& text, ZXing::BarcodeFormat format) {
    ZXing::MultiFormatWriter writer(format);
    const auto bits = writer.setMargin(20).setEncoding(ZXing::CharacterSet::UTF8).encode(text.toStdWString(), 301, 301);
    QImage image(bits.width(), bits.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Dark blue instead of black, so a reader has to judge by brightness.
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, bits.get(x, y) ? Qt::darkBlue : Qt::white);
    }
    return image;
}

}  // namespace kavrel::test
