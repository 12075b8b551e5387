#pragma once

#include <cstddef>
#include <vector>

namespace kavrel::render {

/// One number for each pixel, bottom row first.
struct Grid {
    Grid(int width, int height)
        : Width(width), Height(height), Values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
    }
    float& At(int x, int y) { return Values[IndexOf(x, y)]; }
    float At(int x, int y) const { return Values[IndexOf(x, y)]; }

    /// A tent filter that reaches `radius` pixels. The border is taken to continue outwards.
    void Blur(int radius);

    int Width;
    int Height;
    std::vector<float> Values;
};

}  // namespace kavrel::render
