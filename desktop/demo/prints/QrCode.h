#pragma once

#include <QImage>
#include <QString>

namespace kavrel::demo {

/// Any text as a black QR code on white, with a quiet zone of four modules.
QImage DrawQrCode(const QString& text, int pixelsPerModule = 8);

/// An upright card with the code of `text` between a heading and a caption.
QImage DrawQrCard(const QString& text, const QString& heading, const QString& caption);

}  // namespace kavrel::demo
