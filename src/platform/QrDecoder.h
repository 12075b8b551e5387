#pragma once

#include <optional>

#include <QImage>
#include <QString>

/// Finds the text of a QR code in a picture of any pixel format. Safe on any thread, and slow enough to want a worker.
namespace kavrel::QrDecoder {

/// Tries harder, and also looks for a mirrored code and for a light code on a dark ground.
std::optional<QString> DecodeGrey(const QImage& picture);
/// Also tries the picture turned.
std::optional<QString> DecodeColour(const QImage& picture);

}  // namespace kavrel::QrDecoder
