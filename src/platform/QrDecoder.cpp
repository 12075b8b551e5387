/*
 * Reads QR codes with ZXing from an 8-bit grey copy of the picture. The thorough way makes up to
 * four attempts and stops at the first text: as is, mirrored, then both again with light and dark
 * swapped. The other makes a single attempt that allows for rotation.
 */
#include "platform/QrDecoder.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace kavrel::QrDecoder {
namespace {

std::optional<QString> Read(const QImage& grey, bool tryRotate) {
    if (grey.isNull()) return std::nullopt;
    // The view borrows the pixels, so `grey` must outlive it. The row stride is passed because
    // QImage pads rows to four bytes: a row 101 pixels wide takes 104.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(tryRotate);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return QString::fromStdString(result.text());
}

/// By itself this version of ZXing reads only about half of all mirrored codes, depending on their mask.
std::optional<QString> ReadEitherWayRound(const QImage& grey) {
    if (auto text = Read(grey, false)) return text;
    return Read(grey.mirrored(), false);
}

}  // namespace

std::optional<QString> DecodeGrey(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (auto text = ReadEitherWayRound(grey)) return text;
    grey.invertPixels();
    return ReadEitherWayRound(grey);
}

std::optional<QString> DecodeColour(const QImage& picture) {
    return Read(picture.convertToFormat(QImage::Format_Grayscale8), true);
}

}  // namespace kavrel::QrDecoder
