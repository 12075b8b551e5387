#pragma once

#include <cstdint>

#include "engine/SceneMath.h"

/// Repeatable randomness for drawing materials: the same arguments always give the same value.
namespace kavrel::demo::Noise {

inline std::uint32_t Hash(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

inline std::uint32_t Hash(int x, int y) {
    return Hash(static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U);
}

/// The `index`th number of the sequence `seed`, from 0 up to 1.
inline float Random(std::uint32_t seed, std::uint32_t index) {
    return static_cast<float>(Hash(seed + index * 0x9E3779B1U) >> 8) / (1 << 24);
}

/// Smooth hills and hollows about one unit across, roughly from -1 to 1.
float Smooth(Vec2 point);
/// `octaves` layers of `Smooth`, each twice as fine as the one before and `roughness` times as strong.
float Fractal(Vec2 point, int octaves, float roughness = 0.5F);

/// One of the irregular polygons, about one unit across, that cover the plane.
struct Cell {
    std::uint32_t Id;
    float ToEdge;
};
Cell CellAt(Vec2 point);

}  // namespace kavrel::demo::Noise
