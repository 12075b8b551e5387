/*
 * Derives a pinhole view from the phone's pose and uses it to cut polygons down to what the
 * picture can show. Clip moves the points into the eye's frame and keeps only what is at least 1
 * cm in front of it, so its result can go straight to Project, which divides by depth.
 */
#include "simulator/camera/View.h"

#include <algorithm>
#include <cmath>

namespace kavrel::simulator {
namespace {

constexpr float NearDistance = 0.01F;

Vec2 HalfOf(QSize size) {
    return Vec2(size.width(), size.height()) / 2.0F;
}

/// Keeps what lies on the positive side of the plane.
void Cut(std::vector<Vec3>& polygon, Vec4 plane) {
    const auto height = [plane](Vec3 point) { return glm::dot(plane, Vec4(point, 1)); };
    // An empty polygon leaves here too, so back() below has a point to give.
    if (std::ranges::all_of(polygon, [&](Vec3 point) { return height(point) >= 0; })) return;
    std::vector<Vec3> kept;
    Vec3 last = polygon.back();
    for (const Vec3 point : polygon) {
        const float before = height(last);
        const float now = height(point);
        // The edge crosses the plane here: heights of 3 and -1 put the new corner three quarters
        // of the way along.
        if ((before >= 0) != (now >= 0)) kept.push_back(glm::mix(last, point, before / (before - now)));
        if (now >= 0) kept.push_back(point);
        last = point;
    }
    polygon = std::move(kept);
}

}  // namespace

View View::Upright(const Phone& phone, QSize size) {
    const Vec2 half = HalfOf(size);
    return {phone.CameraPose(), size, std::max(half.x, half.y) / std::tan(glm::radians(Phone::FieldOfView / 2))};
}

View View::Sensor(const Phone& phone, QSize size) {
    View view = Upright(phone, size);
    if (!phone.IsLandscape()) view.Eye.Rotation *= AngleAxis(-90, Axis::Forward);
    return view;
}

float View::FieldOfView() const {
    return glm::degrees(2 * std::atan(HalfOf(Size).y / FocalLength));
}

Vec2 View::Project(Vec3 local) const {
    return HalfOf(Size) + Vec2(local.x, -local.y) * FocalLength / local.z;
}

std::vector<Vec3> View::Clip(std::span<const Vec3> polygon, float margin) const {
    const Pose toLocal = Eye.Inverse();
    std::vector<Vec3> local(polygon.size());
    std::ranges::transform(polygon, local.begin(), [&](Vec3 point) { return toLocal * point; });
    // How far sight reaches sideways per metre of depth. With 640 pixels across, a focal length of
    // 500 and no margin it is 0.64, so at 2 metres x may run from -1.28 to 1.28.
    const Vec2 slope = (HalfOf(Size) + margin) / FocalLength;
    for (const Vec4 plane : {Vec4(0, 0, 1, -NearDistance), Vec4(1, 0, slope.x, 0), Vec4(-1, 0, slope.x, 0),
                             Vec4(0, 1, slope.y, 0), Vec4(0, -1, slope.y, 0)}) {
        Cut(local, plane);
    }
    return local;
}

}  // namespace kavrel::simulator
