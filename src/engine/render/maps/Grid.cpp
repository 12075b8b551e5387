/*
 * Blurs a grid one row at a time, first gathering the rows above and below into a padded line and
 * then spreading that line sideways.
 */
#include "engine/render/maps/Grid.h"

#include <algorithm>
#include <cstdlib>

namespace kavrel::render {
namespace {

void AddWeighted(float* sums, const float* values, int count, float weight) {
    for (int i = 0; i < count; ++i) sums[i] += values[i] * weight;
}

}  // namespace

void Grid::Blur(int radius) {
    const auto weight = [radius](int offset) {
        // The weights add up to 1: for a radius of 2 they are 1, 2, 3, 2 and 1 ninths.
        return static_cast<float>(radius + 1 - std::abs(offset)) / static_cast<float>((radius + 1) * (radius + 1));
    };
    Grid blurred(Width, Height);
    Grid padded(Width + 2 * radius, 1);
    for (int y = 0; y < Height; ++y) {
        std::ranges::fill(padded.Values, 0.0F);
        float* row = &padded.At(radius, 0);
        for (int offset = -radius; offset <= radius; ++offset) {
            AddWeighted(row, &At(0, std::clamp(y + offset, 0, Height - 1)), Width, weight(offset));
        }
        // Repeats the end values into the padding, so the sideways pass can read `radius` pixels
        // past either end.
        std::fill_n(row - radius, radius, row[0]);
        std::fill_n(row + Width, radius, row[Width - 1]);
        for (int offset = -radius; offset <= radius; ++offset) {
            AddWeighted(&blurred.At(0, y), row + offset, Width, weight(offset));
        }
    }
    // Replaced only now, since later rows still read the unblurred values of earlier ones.
    Values = std::move(blurred.Values);
}

}  // namespace kavrel::render
