#pragma once

#include <QByteArray>
#include <QImage>

namespace kavrel::demo {

/// Lightly compressed, since it is made while a client waits.
QByteArray PngBytes(const QImage& image);
/// Fine enough to keep colour at full resolution, which normal maps need.
QByteArray JpegBytes(const QImage& image);

}  // namespace kavrel::demo
