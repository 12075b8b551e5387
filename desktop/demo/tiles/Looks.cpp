#include "demo/tiles/Looks.h"

#include <algorithm>
#include <cmath>

#include "demo/tiles/Noise.h"

namespace kavrel::demo::Looks {
namespace {

using glm::mix;
using glm::smoothstep;
using Noise::Fractal;
using Noise::Random;
using Noise::Smooth;

float Saturate(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Where in the noise this face was cut.
Vec2 Origin(const Face& face) {
    return Vec2(Random(face.Seed, 0), Random(face.Seed, 1)) * 64.0F;
}

/// From -1 to 1, one value for the whole face.
float Trait(const Face& face, std::uint32_t index) {
    return Random(face.Seed, index + 2) * 2 - 1;
}

/// From -1 to 1, another value for each pixel.
float Grain(const Face& face, Vec2 point) {
    const glm::ivec2 pixel((point + face.Size) / face.Pixel);
    return Random(face.Seed, Noise::Hash(pixel.x, pixel.y)) * 2 - 1;
}

/// How much of a pixel lies in a shape whose edge is `depth` millimetres away, outside being negative.
float Coverage(const Face& face, float depth) {
    return Saturate(depth / face.Pixel + 0.5F);
}

/// A soft line at `distance`. One thinner than a pixel grows fainter instead of breaking up.
float Vein(const Face& face, float distance, float width) {
    const float drawn = std::max(width, face.Pixel * 0.7F);
    const float ratio = distance / drawn;
    return width / drawn / (1 + ratio * ratio * (1 + 0.1F * ratio * ratio));
}

}  // namespace

Texel Marble(const Face& face, Vec2 point) {
    constexpr float Scale = 420;
    // The bedding runs across the tile on a slant, and everything is stretched along it.
    const Vec2 along = glm::normalize(Vec2(1, 0.8F + 0.5F * Trait(face, 0)) * Vec2(1, Trait(face, 1) > -0.6F ? 1 : -1));
    const Vec2 bed = Vec2(glm::dot(point, along), point.y * along.x - point.x * along.y) / Scale + Origin(face);
    const Vec2 folds(Smooth(bed * 1.7F + 31.0F), Fractal(bed * 1.7F, 5, 0.5F));
    const Vec2 stone = (bed + 0.085F * folds) * Vec2(0.36F, 1);

    const float clouds = Fractal(stone * 3.6F + 0.3F * folds, 5, 0.76F);
    const float presence = smoothstep(-0.7F, 0.45F, Smooth(stone * 1.9F + 7.0F));
    const float toVein = Noise::CellAt(stone * 1.25F).ToEdge * Scale / 1.25F;
    const float toHairline = Noise::CellAt(stone * 4.2F + 0.12F * folds + 11.0F).ToEdge * Scale / 4.2F;

    const auto& [ground, cloud, vein, hairline] = face.Colors;
    const float halo = presence * Vein(face, toVein, 24) * (0.4F + 0.7F * clouds);
    Vec3 color = mix(ground, cloud, Saturate(0.2F + 0.3F * clouds + 0.7F * halo));
    color = mix(color, hairline, Vein(face, toHairline, 1) * 0.6F * smoothstep(-0.6F, 0.8F, folds.x + 0.4F * clouds));
    // Minerals fill a crack unevenly, so a vein swells, frays and fades along its way.
    const float filling = Saturate(0.6F + 0.6F * clouds);
    color =
        mix(color, vein, Vein(face, toVein, 0.8F + 3.4F * presence * filling) * (0.25F + 0.45F * presence * filling));
    return {color + 0.006F * Grain(face, point), 0};
}

Texel Terrazzo(const Face& face, Vec2 point) {
    struct Grade {
        float Size;
        float Share;  // of the cells that hold a chip
    };
    constexpr std::array<Grade, 3> Grades{{{7, 0.5F}, {17, 0.48F}, {44, 0.36F}}};

    const Vec2 slab = point + Origin(face) * 40.0F;
    const Vec2 chipped = slab + 1.6F * Vec2(Smooth(slab / 13.0F), Smooth(slab / 13.0F + 23.0F));
    const float mottle = Smooth(slab / 6.0F);
    Vec3 color = face.Colors[0];
    for (const auto [size, share] : Grades) {
        const auto [id, toEdge] = Noise::CellAt(chipped / size + size);
        if (Random(id, 0) > share) continue;
        const float kind = Random(id, 1);
        const Vec3 chip = face.Colors[kind < 0.45F ? 1 : (kind < 0.8F ? 2 : 3)];
        const float depth = (toEdge - 0.07F - 0.2F * Random(id, 2)) * size;
        color = mix(color, mix(chip, face.Colors[0], 0.35F * Random(id, 3)) + 0.025F * mottle, Coverage(face, depth));
    }
    return {color + 0.016F * Grain(face, point), 0};
}

Texel Wood(const Face& face, Vec2 point) {
    const Vec2 origin = Origin(face);
    // A plank is a flat cut through a tapering trunk; the rings that it crosses make the arches.
    const float wander = Fractal(point / Vec2(520, 110) + origin, 3, 0.42F);
    const float across = point.y + 0.55F * face.Size.y * Trait(face, 0) + 9 * wander;
    const float depth = 62 + 22 * Trait(face, 1) + point.x * 0.045F * Trait(face, 2) + 5 * wander;
    const float radius = std::sqrt(across * across + depth * depth);
    const float age = radius / 6.5F + 0.9F * Smooth({radius / 17, origin.y});
    const float season = glm::fract(age);
    const float lateWood = smoothstep(0.25F, 0.8F, season) * (1 - smoothstep(0.8F, 1.0F, season));

    const float bands = Smooth(Vec2(point.x / 700, radius / 22) + origin);
    const float fibres = Smooth(Vec2(point.x / 130, across / 4.5F) + origin);
    const float pores = Smooth(Vec2(point.x / 22, across / std::max(1.3F, face.Pixel)) + origin);
    const float darkness = 0.27F + 0.17F * Trait(face, 3) + lateWood * (0.3F + 0.2F * pores) + 0.2F * bands +
                           0.14F * fibres + 0.1F * pores;
    return {mix(face.Colors[0], face.Colors[1], std::clamp(darkness, -0.1F, 1.15F)), -0.1F * lateWood - 0.06F * pores};
}

Texel Concrete(const Face& face, Vec2 point) {
    const Vec2 slab = point / 300.0F + Origin(face);
    const float clouds = Fractal(slab, 7, 0.72F);
    // The trowel leaves patches with one sharp edge.
    const float sweep = Fractal(slab * Vec2(0.9F, 2.2F) + 0.12F * clouds + 19.0F, 3, 0.6F);
    const float trowel = smoothstep(0.1F, 0.16F, sweep) * (1 - smoothstep(0.16F, 0.8F, sweep));
    const float pore = smoothstep(0.72F, 0.95F, Smooth(slab * 61.0F)) * smoothstep(0.0F, 0.7F, Smooth(slab * 4.0F));
    const float grain = Grain(face, point);

    const float darkness = 0.45F + 0.09F * Trait(face, 0) + 0.27F * clouds - 0.14F * trowel + 0.08F * grain;
    return {mix(face.Colors[0], face.Colors[1], darkness) * (1 - 0.35F * pore),
            0.08F * clouds + 0.03F * grain - 0.5F * pore};
}

Texel Glaze(const Face& face, Vec2 point) {
    const Vec2 clay = point / 70.0F + Origin(face);
    const float waves = Fractal(clay, 2, 0.3F);
    const float runs = Fractal(clay * 2.5F + 13.0F, 3, 0.6F);
    const Vec2 toEdges = face.Size / 2.0F - glm::abs(point);
    const float rim = 1 - smoothstep(0.0F, 5 + 2.5F * runs, std::min(toEdges.x, toEdges.y));

    const float pooling = Saturate(0.42F + 0.36F * Trait(face, 0) - 0.22F * waves + 0.1F * runs);
    const Vec3 color = mix(mix(face.Colors[0], face.Colors[1], pooling), face.Colors[2], 0.4F * rim * rim);
    const float tilt = 0.012F * glm::dot(point, Vec2(Trait(face, 1), Trait(face, 2)));
    return {color, 0.6F * waves + 0.04F * runs + tilt - 0.7F * rim * rim};
}

Texel Ornament(const Face& face, Vec2 point) {
    // One eighth of the tile, mirrored all round; 1 is its edge.
    const float unit = face.Size.x / 2;
    const Vec2 folded = glm::abs(point) / unit;
    const Vec2 at(std::max(folded.x, folded.y), std::min(folded.x, folded.y));
    const float fromCorner = glm::distance(at, Vec2(1));

    Vec3 color = face.Colors[0];
    const auto paint = [&](int pigment, float depth) {
        color = mix(color, face.Colors[pigment], Coverage(face, depth * unit));
    };
    paint(1, 0.075F - std::abs(fromCorner - 0.8F));
    paint(2, fromCorner - 1);
    paint(0, 0.2F - glm::length(at));
    paint(3, 0.12F - glm::length(at));
    // A petal is the overlap of two discs.
    paint(2, 0.42F - std::max(glm::distance(at, Vec2(1.02F, 0.58F)), glm::distance(at, Vec2(0.58F, 1.02F))));
    paint(3, 0.11F - (1 - at.x + std::abs(at.y - 0.52F)) * 0.75F);

    const float wear = Fractal(point / 45.0F + Origin(face), 3, 0.7F);
    const float grain = Grain(face, point);
    return {color * (1 + 0.02F * Trait(face, 0)) + 0.014F * wear + 0.012F * grain, 0.02F * grain};
}

}  // namespace kavrel::demo::Looks
