/*
 * Works out how bright and what colour the light is at a point of a surface. At adds bounced
 * light, skylight and sunshine, then multiplies the sum by the shade of the room's corners and of
 * each obstacle, so shade dims sunshine as well. Positions are measured from one corner of the
 * room, which reaches from 0 to its size on each axis.
 */
#include "simulator/room/Daylight.h"

#include <algorithm>
#include <cmath>

namespace kavrel::simulator {
namespace {

const Vec3 Bounced{1, 0.99F, 0.97F};
const Vec3 Sky{0.85F, 0.95F, 1.1F};
const Vec3 Sun{1.1F, 1, 0.78F};

/// 1 at no distance, a quarter at `reach`, and soon nothing.
float Falloff(float distance, float reach) {
    const float root = 1 / (1 + distance * distance / (reach * reach));
    return root * root;
}

float ContactShade(Vec3 point, Vec3 normal, const Bounds& obstacle) {
    const Vec3 size = obstacle.Size();
    // How far the obstacle stands out from the surface at this point: its centre's height plus
    // half its extent along the normal. What lies behind the surface or flush with it gets under 5
    // mm and casts no shade.
    const float height = glm::dot(obstacle.Center() - point, normal) + glm::dot(size, glm::abs(normal)) / 2;
    if (height < 0.005F) return 1;
    // A thin leg shades little however long it is, and so does a low board however wide.
    const float breadth = std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z));
    const float distance = glm::distance(point, glm::clamp(point, obstacle.Min, obstacle.Max));
    const float reach = 0.8F * std::min(height, breadth);
    // The light comes from above, so little shade falls upwards.
    const float below = Falloff(std::max(0.0F, point.y - obstacle.Max.y), 0.05F + distance);
    // Right at the foot of an obstacle all three falloffs are 1, and 0.71 of the light is left.
    return 1 - 0.2F * below * Falloff(distance, reach) - 0.09F * Falloff(distance, 0.035F);
}

}  // namespace

Daylight::Daylight(const RoomLayout& layout)
    : _roomSize(layout.Size),
      _window(layout.OnWall(layout.Window)),
      _windowNormal(_window.Normal()),
      _sun(_window.Center.Rotation * Normalized(Vec3(0.26F, 0.55F, -0.8F))) {}

Vec3 Daylight::At(Vec3 point, Vec3 normal, std::span<const Bounds> obstacles) const {
    const Vec3 toWindow = _window.Center.Position - point;
    const float distance = glm::length(toWindow);
    const float facing = glm::dot(Normalized(toWindow), normal);
    const float sky = 0.055F * (1 + facing) / (1 + distance * distance / 5);
    // What faces up is held back, which leaves room for the sunshine below the limit of 1.
    const float bounced = 0.91F - 0.08F * std::max(normal.y, 0.0F) - 0.02F * glm::dot(normal, _sun);

    float shade = CornerShade(point, normal);
    for (const Bounds& obstacle : obstacles) shade *= ContactShade(point, normal, obstacle);
    return glm::min((Bounced * bounced + Sky * sky + Sun * 0.125F * Sunshine(point, normal)) * shade, 1.0F);
}

float Daylight::Sunshine(Vec3 point, Vec3 normal) const {
    // Metres the ray has come since the window's plane. Going back that far along it finds where
    // it passed the window.
    const float travelled = glm::dot(point - _window.Center.Position, _windowNormal) / glm::dot(_sun, _windowNormal);
    if (glm::dot(normal, _sun) >= 0 || travelled <= 0) return 0;
    const Vec2 offset = glm::abs(_window.OffsetOf(point - _sun * travelled));
    const Vec2 inside = _window.Size / 2.0F - 0.06F - offset;
    // The edge softens with the way travelled: after 2 metres blur is 0.07, so the light fades
    // over 14 cm and is half at the edge itself.
    const float blur = 0.02F + 0.025F * travelled;
    const auto lit = [blur](float margin) { return glm::smoothstep(-blur, blur, margin); };
    constexpr float HalfMullion = 0.035F;
    return lit(inside.x) * lit(inside.y) * lit(offset.x - HalfMullion);
}

float Daylight::CornerShade(Vec3 point, Vec3 normal) const {
    float shade = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Along its own normal a floor or wall is at distance 0 from itself and would be darkened
        // all over.
        if (std::abs(normal[axis]) > 0.5F) continue;
        const float distance = std::max(0.0F, std::min(point[axis], _roomSize[axis] - point[axis]));
        // Against one neighbouring wall 0.88 is left, in a corner of two about 0.77.
        shade *= 1 - 0.06F * Falloff(distance, 0.55F) - 0.06F * Falloff(distance, 0.07F);
    }
    return shade;
}

}  // namespace kavrel::simulator
