#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QImage>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// `picture` as it comes out on white paper: opaque 32-bit RGB.
QImage OnWhitePaper(const QImage& picture);

/// A colour with 16 bits of room for each channel, so that one multiplication weighs all of them.
class WideColor {
public:
    explicit WideColor(QRgb color) : _lanes((color | std::uint64_t{color} << 24) & Mask) {}

    /// `weight` runs from 0, which is this colour, to 256, which is `other`.
    WideColor MixedWith(WideColor other, unsigned weight) const {
        other._lanes = ((_lanes * (256 - weight) + other._lanes * weight + Half) >> 8) & Mask;
        return other;
    }
    QRgb Packed() const { return static_cast<QRgb>(_lanes | _lanes >> 24); }

private:
    static constexpr std::uint64_t Mask = 0x00FF00FF00FF00FF;
    static constexpr std::uint64_t Half = 0x0080008000800080;

    std::uint64_t _lanes;
};

/// A picture and ever smaller copies of it, so that it can be drawn at any distance without shimmering.
class MipTexture {
public:
    class Level {
    public:
        explicit Level(QImage picture);

        /// `at` runs from (0, 0) at the top left to (1, 1); beyond that the edge goes on.
        WideColor Sample(Vec2 at) const {
            const auto x = static_cast<unsigned>(std::clamp(at.x * _scale.x - 128, 0.0F, _last.x));
            const auto y = static_cast<unsigned>(std::clamp(at.y * _scale.y - 128, 0.0F, _last.y));
            const QRgb* upper = _texels + (y >> 8) * _width + (x >> 8);
            const QRgb* lower = upper + _width;
            return WideColor(upper[0])
                .MixedWith(WideColor(upper[1]), x & 255)
                .MixedWith(WideColor(lower[0]).MixedWith(WideColor(lower[1]), x & 255), y & 255);
        }

    private:
        QImage _picture;
        const QRgb* _texels;
        std::size_t _width;
        // In 256ths of a texel.
        Vec2 _scale;
        Vec2 _last;
    };

    explicit MipTexture(const QImage& picture);

    /// In texels, of the largest level.
    Vec2 Size() const { return _size; }
    /// Each level is half as wide as the one before; past the smallest, that one is given again.
    const Level& LevelAt(std::size_t index) const { return _levels[std::min(index, _levels.size() - 1)]; }

private:
    Vec2 _size{};
    std::vector<Level> _levels;
};

}  // namespace kavrel::simulator
