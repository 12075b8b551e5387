#include "platform/QrDecoder.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace kavrel::QrDecoder {
namespace {

std::optional<QString> Read(const QImage& grey, bool tryRotate) {
    if (grey.isNull()) return std::nullopt;
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(tryRotate);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return QString::fromStdString(result.text());
}

}  // namespace

std::optional<QString> DecodeGrey(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (auto text = Read(grey, false)) return text;
    grey.invertPixels();
    return Read(grey, false);
}

std::optional<QString> DecodeColour(const QImage& picture) {
    return Read(picture.convertToFormat(QImage::Format_Grayscale8), true);
}

}  // namespace kavrel::QrDecoder
