/*
 * Builds its noise on a table of random pairs that repeats every 64 units in both directions.
 * Smooth reads the pairs as gradients and Fractal sums ever finer layers of it, while CellAt reads
 * them as offsets of cell sites. The table stays constant once filled, so results depend on the
 * arguments alone.
 */
#include "demo/tiles/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kavrel::demo::Noise {
namespace {

// Must be a power of two, since At wraps with a bit mask: 64 becomes 0 and -1 becomes 63.
constexpr int LatticeSide = 64;

struct Pair {
    float X;
    float Y;
};

/// Two random numbers from -1 to 1 for each lattice point. A table, since this is the renderer's inner loop.
const auto Lattice = [] {
    std::array<Pair, std::size_t{LatticeSide} * LatticeSide> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) table[i] = {Random(1, i) * 2 - 1, Random(2, i) * 2 - 1};
    return table;
}();

Pair At(int x, int y) {
    return Lattice[(y & (LatticeSide - 1)) * LatticeSide + (x & (LatticeSide - 1))];
}

int Floor(float value) {
    // The cast rounds towards zero, so a negative fraction needs one less: -1.5 is cut to -1 and
    // becomes -2, while -2.0 stays.
    const int truncated = static_cast<int>(value);
    return truncated - static_cast<int>(value < static_cast<float>(truncated));
}

float Blend(float from, float to, float share) {
    // The weight levels out at 0 and 1, so neighbouring squares join without a crease.
    return from + (to - from) * share * share * (3 - 2 * share);
}

}  // namespace

float Smooth(Vec2 point) {
    const int column = Floor(point.x);
    const int row = Floor(point.y);
    const float x = point.x - static_cast<float>(column);
    const float y = point.y - static_cast<float>(row);
    const auto slope = [&](int right, int down) {
        const Pair gradient = At(column + right, row + down);
        return gradient.X * (x - static_cast<float>(right)) + gradient.Y * (y - static_cast<float>(down));
    };
    // Zero at every lattice point. Values can pass 1: four full gradients pointing at the centre
    // of a square give 2 there.
    return 2 * Blend(Blend(slope(0, 0), slope(1, 0), x), Blend(slope(0, 1), slope(1, 1), x), y);
}

float Fractal(Vec2 point, int octaves, float roughness) {
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Smooth(point);
        strength *= roughness;
        // Turned as well as doubled, so that the lattices never line up.
        point = {1.6F * point.x - 1.2F * point.y + 17.3F, 1.2F * point.x + 1.6F * point.y + 5.9F};
    }
    // Not scaled back: 3 octaves at roughness 0.5 have a total weight of 1.75.
    return sum;
}

Cell CellAt(Vec2 point) {
    const int column = Floor(point.x);
    const int row = Floor(point.y);
    std::array<Vec2, 9> toSites{};
    int nearest = 0;
    float least = 9;
    for (int i = 0; i < 9; ++i) {
        const int x = column + i % 3 - 1;
        const int y = row + i / 3 - 1;
        const Pair jitter = At(x, y);
        // An offset below half a unit keeps each site inside its own square, so no two sites
        // coincide and the division by the length of `across` is never by zero.
        toSites[i] = Vec2(x, y) + 0.5F + 0.48F * Vec2(jitter.X, jitter.Y) - point;
        if (const float distance = glm::dot(toSites[i], toSites[i]); distance < least) {
            least = distance;
            nearest = i;
        }
    }

    float toEdgeSquared = 1;
    for (int i = 0; i < 9; ++i) {
        if (i == nearest) continue;
        const Vec2 across = toSites[i] - toSites[nearest];
        // Leads to the distance from the line midway between two sites, kept squared so that one
        // root at the end is enough. Sites at (0.3, 0) and (-0.7, 0) give (0.49 - 0.09) / 2 = 0.2
        // over a length of 1.
        const float along = (glm::dot(toSites[i], toSites[i]) - least) / 2;
        toEdgeSquared = std::min(toEdgeSquared, along * along / glm::dot(across, across));
    }
    // Hashes the square of the site, not of the point, so the whole cell shares one id. The square
    // is not wrapped, so the ids do not simply repeat with the table.
    return {Hash(column + nearest % 3 - 1, row + nearest / 3 - 1), std::sqrt(toEdgeSquared)};
}

}  // namespace kavrel::demo::Noise
