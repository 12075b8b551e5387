/*
 * Converts between screen pixels and world space, and tests boxes against the view. All of it
 * rests on `HalfExtent`, half the view's size at a distance of 1, and on a camera that looks along
 * its own positive Z.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"

namespace kavrel {

Vec2 Camera::ScreenSize() const {
    const QSize size = GetEngine().ScreenSize;
    return {size.width(), size.height()};
}

// The field of view is vertical. At 90 degrees on a 1920 by 1080 screen this gives about (1.78,
// 1).
Vec2 Camera::HalfExtent() const {
    const Vec2 screen = ScreenSize();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(FieldOfView) / 2);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 ahead = (pixel / ScreenSize() * 2.0F - 1.0F) * HalfExtent();
    return {Object().Position(), glm::normalize(Object().Rotation() * Vec3(ahead, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = Object().WorldPose().Inverse() * world;
    // A point level with the camera has no projection, and the division below would fail.
    if (local.z == 0) return {ScreenSize() / 2.0F, 0};
    // A negative Z tells the caller that the point lies behind the camera.
    return {(Vec2(local) / local.z / HalfExtent() + 1.0F) / 2.0F * ScreenSize(), local.z};
}

bool Camera::IsInView(const Bounds& bounds) const {
    const Vec2 half = HalfExtent();
    // The frustum's six planes in the camera's frame, facing inwards.
    const std::array<Vec4, 6> planes{Vec4(1, 0, half.x, 0),  Vec4(-1, 0, half.x, 0),   Vec4(0, 1, half.y, 0),
                                     Vec4(0, -1, half.y, 0), Vec4(0, 0, 1, -NearClip), Vec4(0, 0, -1, FarClip)};
    const Pose pose = Object().WorldPose();
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 normal = pose.Rotation * Vec3(plane);
        // How far the box extends from its centre along the normal. It is out of view once even
        // its nearest corner lies behind one plane, so a box near an edge of the frustum may pass
        // without being visible.
        const float reach = glm::dot(glm::abs(normal), bounds.Extents());
        return glm::dot(normal, bounds.Center() - pose.Position) + plane.w + reach >= 0;
    });
}

}  // namespace kavrel
