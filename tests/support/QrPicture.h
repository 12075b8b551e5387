#pragma once

#include <QImage>
#include <QString>

#include <ZXing/BarcodeFormat.h>

namespace kavrel::test {

/// A picture of the code of `text`. Its width is odd, so that rows are padded.
QImage QrPicture(const QString& text, ZXing::BarcodeFormat format = ZXing::BarcodeFormat::QRCode);

}  // namespace kavrel::test
