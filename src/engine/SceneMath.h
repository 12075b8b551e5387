#pragma once

#include <optional>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The scene is left-handed: X right, Y up, Z forward. A positive turn about Y takes forward to right.
/// Front faces are clockwise. Screen pixels and texture coordinates start at the bottom left. Angles are degrees.
namespace kavrel {

// GLM leaves a default-constructed value uninitialised: write `Vec3 position{};` and `Quat rotation = NoRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

/// The unit vector along `vector`, or zero when it is no longer than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` makes `rotation` from, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
/// The turn about the vertical axis, from 0 up to 360.
float Yaw(Quat rotation);
Quat YawRotation(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// Takes forward to `forward` and up as near to `up` as it can; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return {matrix * Vec4(point, 1)};
}

struct Pose {
    Vec3 Position{};
    Quat Rotation = NoRotation;

    Vec3 Right() const { return Rotation * Axis::Right; }
    Vec3 Up() const { return Rotation * Axis::Up; }
    Vec3 Forward() const { return Rotation * Axis::Forward; }

    /// From this pose's own frame into the frame it is given in.
    Vec3 operator*(Vec3 local) const { return Position + Rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.Position, Rotation * local.Rotation}; }
    Pose Inverse() const { return {glm::inverse(Rotation) * -Position, glm::inverse(Rotation)}; }

    bool operator==(const Pose&) const = default;
};

struct Ray {
    Vec3 Origin{};
    Vec3 Direction = Axis::Forward;  ///< of unit length

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
    /// The distance at which the ray meets the infinite plane, from either side; none when parallel or behind.
    std::optional<float> IntersectPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Min{};
    Vec3 Max{};

    static Bounds FromCenterAndSize(Vec3 center, Vec3 size) { return {center - size / 2.0F, center + size / 2.0F}; }
    /// The smallest box around the points; a box of no size at the origin when there are none.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Center() const { return (Min + Max) / 2.0F; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() / 2.0F; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one's transformed corners.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace kavrel
