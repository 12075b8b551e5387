#include "engine/render/maps/OcclusionMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Surface.h"
#include "engine/render/maps/DepthBuffer.h"

namespace kavrel::render {
namespace {

constexpr int Reduction = 4;
/// How far one surface darkens another, in metres.
constexpr float Reach = 0.18F;
constexpr float Strength = 3.5F;
constexpr std::size_t PairCount = 6;
/// Neighbouring pixels look in different directions, in a square pattern of this side that the blur then evens out.
constexpr int PatternSide = 3;

struct Tap {
    Vec2 Offset;
    float Length;
};

/// Spread over the unit disc by the golden angle.
auto MakeTaps() {
    std::array<std::array<Tap, PairCount>, std::size_t{PatternSide} * PatternSide> taps{};
    const std::size_t count = taps.size() * PairCount;
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = 2.39996F * static_cast<float>(i);
        const float length = glm::mix(0.1F, 1.0F, static_cast<float>(i) / count);
        taps[i % taps.size()][i / taps.size()] = {Vec2(std::cos(angle), std::sin(angle)) * length, length};
    }
    return taps;
}

}  // namespace

Grid MakeOcclusionMap(const Snapshot& snapshot) {
    const Viewpoint& view = snapshot.View;
    DepthBuffer buffer((view.Screen / Reduction).expandedTo({1, 1}), view.Projection());
    for (const Drawable& drawable : snapshot.Drawables) {
        const Shading shading = ShadingOf(*drawable.Look);
        if (drawable.IsSeen() && (IsSolid(shading) || shading == Shading::ShadowReceiver)) buffer.Draw(drawable.Form);
    }

    const Grid& nearness = buffer.Nearness();
    const float reach = Reach * view.WorldScale;
    const float reachInPixels = reach * static_cast<float>(nearness.Height) / (2 * view.HalfExtent().y * view.NearClip);
    const auto taps = MakeTaps();
    Grid occlusion(nearness.Width, nearness.Height);
    for (int y = 0; y < nearness.Height; ++y) {
        for (int x = 0; x < nearness.Width; ++x) {
            const float centre = nearness.At(x, y);
            if (centre == 0) continue;
            const float depthInReaches = view.NearClip / centre / reach;
            const glm::ivec2 room(std::min(x, nearness.Width - 1 - x), std::min(y, nearness.Height - 1 - y));
            float sum = 0;
            for (const Tap& tap : taps[y % PatternSide * PatternSide + x % PatternSide]) {
                // Nearness is linear across a flat surface, so two opposite points are nearer on average only in a
                // hollow.
                const auto offset = glm::clamp(glm::ivec2(tap.Offset * reachInPixels * centre), -room, room);
                const float mean =
                    (nearness.At(x + offset.x, y + offset.y) + nearness.At(x - offset.x, y - offset.y)) / 2;
                if (mean <= centre) continue;
                const float rise = depthInReaches * (1 - centre / mean);
                // What is far in front only covers the pixel's surroundings on the screen.
                sum += rise / (rise + tap.Length) * (1 - glm::smoothstep(0.1F, 0.6F, rise));
            }
            occlusion.At(x, y) = std::min(1.0F, Strength * sum / PairCount);
        }
    }
    occlusion.Blur(PatternSide - 1);
    return occlusion;
}

}  // namespace kavrel::render
