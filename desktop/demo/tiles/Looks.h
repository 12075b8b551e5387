#pragma once

#include <array>
#include <cstdint>

#include "engine/SceneMath.h"

namespace kavrel::demo {

/// sRGB colours from 0 to 1: the ground first, then the accents; each look says what it makes of them.
using Palette = std::array<Vec3, 4>;

/// One laid tile. No two are alike: the seed picks the piece of stone or wood it was cut from.
struct Face {
    Palette Colors{};
    Vec2 Size{};  ///< millimetres
    std::uint32_t Seed = 0;
    float Pixel = 1;  ///< millimetres to a pixel; finer detail is smoothed away
};

struct Texel {
    Vec3 Color{};
    float Height = 0;  ///< millimetres above the tile's plane
};

/// A material: what a face shows at a point given in millimetres from its centre.
using Look = Texel (*)(const Face& face, Vec2 point);

namespace Looks {

/// Ground, clouds, main veins, hairline veins.
Texel Marble(const Face& face, Vec2 point);
/// Cement and three kinds of chips.
Texel Terrazzo(const Face& face, Vec2 point);
/// Early wood and late wood; the grain runs along x.
Texel Wood(const Face& face, Vec2 point);
/// Light and dark cement.
Texel Concrete(const Face& face, Vec2 point);
/// The glaze, the glaze where it pools, and the clay that shows at the rim.
Texel Glaze(const Face& face, Vec2 point);
/// Pigmented cement: ground, rings, star, centre. Four tiles together close each ring.
Texel Ornament(const Face& face, Vec2 point);

}  // namespace Looks
}  // namespace kavrel::demo
