/*
 * Keeps a picture at halving sizes and reads from the one whose texels suit the area asked for,
 * blending the four texels around the place.
 */
#include "engine/render/maps/MipChain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ColorSpace.h"

namespace kavrel::render {

MipChain::MipChain(const QImage& image) {
    // No reader is near enough to need more.
    constexpr QSize Largest(256, 256);
    // Halves until a side reaches 0, so 256 by 64 ends at 4 by 1. A null image gives no levels.
    for (QSize size = image.size().boundedTo(Largest); !size.isEmpty(); size = {size.width() / 2, size.height() / 2}) {
        const QImage& larger = _levels.empty() ? image : _levels.back();
        _levels.push_back(
            larger.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32));
    }
}

Vec3 MipChain::At(Vec2 uv, float area) const {
    if (_levels.empty() || !std::isfinite(uv.x + uv.y)) return Vec3(1);
    // Takes the largest level whose texels are no smaller than `area`: 1/1024 picks 32 by 32.
    // Stopping one short of the end leaves the smallest level for larger areas.
    const QImage& level = *std::find_if(_levels.begin(), _levels.end() - 1, [area](const QImage& candidate) {
        return area * static_cast<float>(candidate.width() * candidate.height()) <= 1;
    });

    const glm::ivec2 size(level.width(), level.height());
    // Image rows run downwards, hence the negated v. The added 1 keeps the place positive, so that
    // the cast rounds down: u = 0 on 4 texels gives 3.5, which blends texel 3 with texel 0.
    const Vec2 place = (glm::fract(Vec2(uv.x, -uv.y)) + 1.0F) * Vec2(size) - 0.5F;
    const auto texel = [&](int right, int down) {
        const glm::ivec2 at = (glm::ivec2(place) + glm::ivec2(right, down)) % size;
        const QRgb pixel = reinterpret_cast<const QRgb*>(level.constScanLine(at.y))[at.x];
        return Vec3(qRed(pixel), qGreen(pixel), qBlue(pixel)) / 255.0F;
    };
    const Vec2 share = glm::fract(place);
    const Vec3 mean =
        glm::mix(glm::mix(texel(0, 0), texel(1, 0), share.x), glm::mix(texel(0, 1), texel(1, 1), share.x), share.y);
    return ToLinear({mean.r, mean.g, mean.b});
}

}  // namespace kavrel::render
