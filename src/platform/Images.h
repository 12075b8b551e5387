#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/Task.h"

namespace kavrel::Images {

/// The picture in PNG or JPEG bytes, top row first. Throws `FormatError` for anything else, and for a picture that
/// declares an absurd size. Safe on any thread.
QImage Decode(const QByteArray& data);
/// The same on a worker.
Task<QImage> DecodeAsync(QByteArray data);

}  // namespace kavrel::Images
