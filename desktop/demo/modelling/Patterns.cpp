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

/// Where a point of the unit square lies in a grid of tiles, every second row of which is shifted by `bond`.
struct Laid {
    Laid(Vec2 at, glm::ivec2 count, float bond = 0) {
        Vec2 point = at * Vec2(count);
        point.x += bond * static_cast<float>(static_cast<int>(point.y) % 2);
        const glm::ivec2 tile = glm::ivec2(point) % count;
        Chance = Random(tile);
        Within = glm::fract(point);
        Cut = at + Vec2(Chance, Random(tile + 50));
        const Vec2 pixels = glm::min(Within, 1.0F - Within) / Vec2(count) * float{Side};
        ToJoint = std::min(pixels.x, pixels.y);
    }

    Vec3 Grouted(Vec3 tile, QRgb grout) const {
        return glm::mix(Rgb(grout), tile, glm::smoothstep(0.5F, 1.7F, ToJoint));
    }

    /// From 0 to 1, the tile's own.
    float Chance;
    Vec2 Within;
    /// The point in the slab from which this tile was cut.
    Vec2 Cut;
    /// In pixels.
    float ToJoint;
};

Vec3 Wood(Vec2 at) {
    const float rings = glm::fract(Clouds(at, {1, 5}, 3) * 11);
    const float grain = 0.3F * rings * glm::smoothstep(1.0F, 0.85F, rings) + 0.9F * Clouds(at, {4, 64}, 3);
    return glm::mix(Rgb(0xe0bd8f), Rgb(0xac7f4e), grain);
}

Vec3 Slate(Vec2 at) {
    const float layers = Clouds(at, {3, 7}, 5) * 9;
    return Vec3(std::floor(layers) + glm::smoothstep(0.8F, 1.0F, glm::fract(layers))) * 26.0F +
           30 * Clouds(at, {64, 64}, 2);
}

Vec3 Marble(Vec2 at) {
    const Laid laid(at, {2, 4}, 0.5F);
    const float flow = (at.x + at.y) * 3 + laid.Chance + 2.2F * Clouds(laid.Cut, {4, 4}, 5);
    const float vein = std::pow(std::abs(glm::fract(flow) * 2 - 1), 14.0F) *
                       glm::smoothstep(0.35F, 0.75F, Clouds(laid.Cut, {5, 5}, 2));
    return laid.Grouted(glm::mix(Rgb(0xf5f3ee), Rgb(0xa9a59e), 0.55F * vein + 0.14F * Clouds(laid.Cut, {6, 6})),
                        0xc9c4ba);
}

template <QRgb Dark, QRgb Light, QRgb Grout, int Columns, int Rows>
Vec3 Glaze(Vec2 at) {
    const Laid laid(at, {Columns, Rows}, Rows > Columns ? 0.5F : 0);
    const float pooled = 0.25F * glm::smoothstep(5.0F, 0.0F, laid.ToJoint);
    const float tone = 0.55F * laid.Chance + 0.5F * Clouds(laid.Cut, {10, 10}, 3) - pooled;
    return laid.Grouted(glm::mix(Rgb(Dark), Rgb(Light), tone), Grout);
}

Vec3 Stone(Vec2 at) {
    const Laid laid(at, {2, 2});
    const float tone = 0.2F * laid.Chance + 0.6F * Clouds(laid.Cut, {6, 6}, 5) + 0.25F * Clouds(at, {128, 128}, 1);
    return laid.Grouted(glm::mix(Rgb(0x9c9488), Rgb(0xcfc8bb), tone), 0x837c72);
}

Vec3 Planks(Vec2 at) {
    const Laid laid(at, {1, 6}, 0.4F);
    return laid.Grouted(Wood(laid.Cut) * (0.8F + 0.18F * laid.Chance), 0x6e5840);
}

Vec3 Cement(Vec2 at) {
    const Laid laid(at, {4, 4});
    const Vec2 fromCentre = glm::abs(laid.Within - 0.5F);
    // Four circles about the corners leave a star in the middle.
    const float fromCorner = glm::length(0.5F - fromCentre);
    const float star = glm::smoothstep(0.495F, 0.505F, fromCorner);
    const float dot = glm::smoothstep(0.165F, 0.155F, fromCorner);
    const Vec3 colour = glm::mix(glm::mix(Rgb(0xe6dfd0), Rgb(0x3f6670), star), Rgb(0xc79a6b), dot);
    return laid.Grouted(colour * (0.93F + 0.1F * Clouds(laid.Cut, {12, 12})), 0xbdb6a8);
}

}  // namespace

const Pattern Oak{"oak.png", {0.9F, 0.6F}, Painted<Wood>};
const Pattern SlateHeights{"slate-heights.png", {0.8F, 0.8F}, Painted<Slate>};

const Pattern MarbleTiles{"marble-tiles", {1.5F, 1.5F}, Painted<Marble>};
const Pattern GreenTiles{"green-tiles", {1, 1}, Painted<Glaze<0x3d7169, 0x6fa398, 0xb9c9c1, 12, 4>>};
const Pattern ClayTiles{"clay-tiles", {1, 1}, Painted<Glaze<0xb0694c, 0xd99f7f, 0xe0d0c0, 8, 8>>};
const Pattern WhiteTiles{"white-tiles", {1.2F, 1.2F}, Painted<Glaze<0xe4e1d9, 0xf7f5f0, 0xc4c0b6, 4, 12>>};
const Pattern StoneTiles{"stone-tiles", {1.5F, 1.5F}, Painted<Stone>};
const Pattern PlankTiles{"plank-tiles", {1.2F, 1.2F}, Painted<Planks>};
const Pattern CementTiles{"cement-tiles", {1, 1}, Painted<Cement>};

}  // namespace kavrel::demo::Patterns
