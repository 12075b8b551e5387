#pragma once

#include <utility>

#include <QImage>
#include <QSize>

#include "platform/Task.h"

namespace kavrel {

/// One camera frame in main memory, at the sensor's resolution.
class CpuImage {
public:
    struct ConversionParams {
        QSize OutputSize;
        bool MirrorVertically = false;
    };

    /// `grey` has the format `Grayscale8`.
    explicit CpuImage(QImage grey) : _grey(std::move(grey)) {}

    int Width() const { return _grey.width(); }
    int Height() const { return _grey.height(); }

    /// Scales the whole frame to an 8-bit grey image on a worker, into `buffer` if that has the right size. The result
    /// is null when the conversion fails. This object need not outlive the task.
    Task<QImage> ConvertAsync(ConversionParams params, QImage buffer = {}) const;

private:
    QImage _grey;
};

}  // namespace kavrel
