/*
 * Computes tiling pictures from layered noise. A Pattern holds a pointer to its Painted function,
 * so nothing is painted at start-up; the first call runs the painter for each of the 512 by 512
 * pixels, and later calls return the same image. Both painters draw on Clouds, whose wrap at the
 * edges makes the pictures seamless.
 */
#include "demo/modelling/Patterns.h"

#include <cmath>

#include "demo/tiles/Noise.h"

namespace kavrel::demo::Patterns {
namespace {

constexpr int Side = 512;

float Random(glm::ivec2 cell) {
    return Noise::Random(Noise::Hash(cell.x, cell.y), 1);
}

/// Cloudy values around a half that repeat with `at` in steps of 1. `cells` is how many clouds fit each way.
float Clouds(Vec2 at, glm::ivec2 cells, int octaves = 4) {
    float sum = 0.5F;
    float weight = 0.55F;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
        const Vec2 point = glm::fract(at) * Vec2(cells);
        const Vec2 t = glm::smoothstep(0.0F, 1.0F, glm::fract(point));
        const auto corner = [&](int x, int y) {
            // The remainder brings the corner past the last cell back to the first: with 4 cells,
            // 3 + 1 becomes 0. Adding cells gives each octave its own numbers, 4 to 7 and then 8
            // to 15.
            return Random((glm::ivec2(point) + glm::ivec2(x, y)) % cells + cells);
        };
        const float value =
            glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
        sum += (value - 0.5F) * weight;
    }
    return sum;
}

Vec3 Rgb(QRgb colour) {
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

/// The picture of `Painter`, which gives a colour for each point of the unit square.
template <Vec3 (*Painter)(Vec2)>
const QImage& Painted() {
    static const QImage picture = [] {
        QImage image(Side, Side, QImage::Format_RGB32);
        for (int y = 0; y < Side; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < Side; ++x) {
                const glm::ivec3 colour(glm::clamp(Painter((Vec2(x, y) + 0.5F) / float{Side}), 0.0F, 255.0F));
                row[x] = qRgb(colour.r, colour.g, colour.b);
            }
        }
        return image;
    }();
    return picture;
}

Vec3 Wood(Vec2 at) {
    const float rings = glm::fract(Clouds(at, {1, 5}, 3) * 11);
    // The ring term climbs to about 0.255 at 0.85 and fades to 0 at 1, where fract jumps back.
    const float grain = 0.3F * rings * glm::smoothstep(1.0F, 0.85F, rings) + 0.9F * Clouds(at, {4, 64}, 3);
    return glm::mix(Rgb(0xe0bd8f), Rgb(0xac7f4e), grain);
}

Vec3 Slate(Vec2 at) {
    const float layers = Clouds(at, {3, 7}, 5) * 9;
    // A staircase: 3.5 stays on step 3, while 3.9 is halfway up to step 4.
    return Vec3(std::floor(layers) + glm::smoothstep(0.8F, 1.0F, glm::fract(layers))) * 26.0F +
           30 * Clouds(at, {64, 64}, 2);
}

}  // namespace

const Pattern Oak{"oak.png", {0.9F, 0.6F}, Painted<Wood>};
const Pattern SlateHeights{"slate-heights.png", {0.8F, 0.8F}, Painted<Slate>};

}  // namespace kavrel::demo::Patterns
