#pragma once

#include <cmath>
#include <cstdint>

#include <QString>

#include "protocol/math/MathHelper.h"

/// The vectors of `TriangleMesh`. They have no units or axes of their own. Equal vectors have equal hashes, and the
/// texts are the same in every language.
namespace kavrel::KavrelMath {

struct Float2 {
    float X = 0;
    float Y = 0;

    bool operator==(const Float2& other) const {
        return MathHelper::EpsilonEquals(X, other.X, 0) && MathHelper::EpsilonEquals(Y, other.Y, 0);
    }
    std::int32_t Hash() const;
    QString ToString() const;
};

struct Float3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static constexpr Float3 Zero() { return {}; }
    static constexpr float Dot(Float3 a, Float3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static constexpr Float3 Cross(Float3 a, Float3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    /// The unit vector along what is left of `tangent` without its part along `normal`, which is taken as it is.
    static Float3 OrthoNormalize(Float3 normal, Float3 tangent) {
        return (tangent - normal * Dot(normal, tangent)).Normalize();
    }

    constexpr Float3 operator+(Float3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Float3 operator-(Float3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Float3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Float3 operator*(float scale) const { return {X * scale, Y * scale, Z * scale}; }
    constexpr Float3 operator/(float scale) const { return {X / scale, Y / scale, Z / scale}; }
    constexpr Float3& operator+=(Float3 other) { return *this = *this + other; }

    constexpr Float3 Cross(Float3 other) const { return Cross(*this, other); }
    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// The unit vector along this one, or zero when this one has no length to speak of.
    [[nodiscard]] Float3 Normalize() const {
        const float length = Length();
        return MathHelper::EpsilonEquals(length, 0, 1e-21F) ? Zero() : *this / length;
    }

    /// Negative, zero or positive as this vector is shorter than, as long as or longer than `other`.
    int CompareTo(Float3 other) const;
    bool operator==(const Float3&) const = default;
    std::int32_t Hash() const;
    QString ToString() const;
};

/// As a tangent: the direction in X, Y and Z, the handedness in W. Mind that W comes first.
struct Float4 {
    float W = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;

    bool operator==(const Float4&) const = default;
    std::int32_t Hash() const;
    QString ToString() const;
};

}  // namespace kavrel::KavrelMath
