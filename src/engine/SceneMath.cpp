/*
 * Converts between quaternions, Euler angles in degrees and directions, and answers ray and box
 * questions. Directions pass through Normalized first, so a vector too short to have a direction
 * becomes zero and is handled as a case of its own instead of yielding NaN.
 */
#include "engine/SceneMath.h"

#include <cmath>

namespace kavrel {
namespace {

// Maps a signed angle to the range from 0 up to 360: -90 becomes 270.
float ToFullCircle(double radians) {
    const double degrees = glm::degrees(radians);
    // Rounding must not turn "no angle" into almost a full turn.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

// The cross product vanishes for parallel vectors, so a nearly vertical direction is crossed with
// Forward instead of Up.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9F ? Axis::Up : Axis::Forward, direction));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat YawRotation(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}

Quat Euler(Vec3 degrees) {
    return YawRotation(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

// The columns of the matrix are the turned axes. With the order of Euler, forward.y is minus the
// sine of the pitch and level is its cosine, which also scales the terms for yaw and roll and
// cancels inside atan2. Doubles keep small angles from drowning in rounding.
Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-5) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

float Yaw(Quat rotation) {
    return EulerAngles(rotation).y;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along up, or up is zero, so no right axis follows from them; the shortest turn
    // is used instead.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // At a half turn both the cosine term and the cross product below vanish, leaving nothing to
    // normalize; any perpendicular axis will do.
    if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing this sum halves the angle: for 90 degrees both parts have length 1 and become
    // 0.707, the cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

std::optional<float> Ray::IntersectPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(Direction, normal);
    if (std::abs(approach) < 1e-6F) return std::nullopt;
    // From (0, 5, 0) straight down to the ground with normal up, this is -5 / -1 = 5. A flipped
    // normal changes both signs, so the side does not matter.
    const float distance = glm::dot(pointOnPlane - Origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return distance;
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
}

void Bounds::Encapsulate(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min);
    Encapsulate(other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 half = Extents();
    // Absolute values add up the furthest that each box axis can reach, which spares transforming
    // eight corners. A unit cube turned 45 degrees about Y reaches 0.707 * 0.5 twice along X, so
    // 0.707.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    const Vec3 center = TransformPoint(matrix, Center());
    return {center - reach, center + reach};
}

}  // namespace kavrel
