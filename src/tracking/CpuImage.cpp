/*
 * Scales a grey frame on a worker by averaging the block of source pixels under each output pixel.
 */
#include "tracking/CpuImage.h"

#include <algorithm>
#include <numeric>

namespace kavrel {
namespace {

struct Span {
    int First;
    int Count;
};

/// The source pixels under one output pixel, along one axis.
Span SourceSpan(int index, int outputLength, int sourceLength) {
    // Multiplied in 64 bits before dividing. When shrinking, each span ends where the next begins:
    // from 10 pixels to 4, the edges are 0, 2, 5, 7 and 10.
    const auto edge = [&](qint64 at) { return static_cast<int>(at * sourceLength / outputLength); };
    // When enlarging, both edges can be equal; the minimum of 1 then still reads a pixel and keeps
    // the averaging from dividing by zero. From 2 pixels to 4, index 0 has the edges 0 and 0 and
    // reads pixel 0.
    return {edge(index), std::max(1, edge(index + 1) - edge(index))};
}

QImage Convert(const QImage& source, CpuImage::ConversionParams params, QImage output) {
    if (source.format() != QImage::Format_Grayscale8) return {};
    if (output.size() != params.OutputSize || output.format() != source.format()) {
        output = QImage(params.OutputSize, source.format());
    }
    // Averaging keeps the fine modules of a distant code, which picking single pixels would tear.
    const int width = output.width();
    const int height = output.height();
    for (int y = 0; y < height; ++y) {
        const Span rows = SourceSpan(y, height, source.height());
        uchar* line = output.scanLine(params.MirrorVertically ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const Span columns = SourceSpan(x, width, source.width());
            qint64 sum = 0;
            for (int row = rows.First; row < rows.First + rows.Count; ++row) {
                const uchar* first = source.constScanLine(row) + columns.First;
                sum = std::accumulate(first, first + columns.Count, sum);
            }
            // Dividing twice rounds down to the same value as dividing once by the product.
            line[x] = static_cast<uchar>(sum / rows.Count / columns.Count);
        }
    }
    return output;
}

}  // namespace

Task<QImage> CpuImage::ConvertAsync(ConversionParams params, QImage buffer) const {
    // The task captures its own `QImage`, which shares the pixels and keeps them alive.
    return RunOnWorker([source = _grey, params, buffer = std::move(buffer)]() mutable {
        return Convert(source, params, std::move(buffer));
    });
}

}  // namespace kavrel
