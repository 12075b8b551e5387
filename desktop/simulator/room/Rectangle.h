#pragma once

#include <array>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// A flat rectangle in space. Its pose's up axis comes out of its face, and forward points to its top edge.
struct Rectangle {
    Pose Center;
    /// Along the pose's x and z.
    Vec2 Size{};

    static Rectangle Facing(Vec3 center, Vec3 normal, Vec3 top, Vec2 size) {
        return {{center, LookRotation(top, normal)}, size};
    }

    Vec3 Normal() const { return Center.Up(); }
    /// The point that lies `offset` to the right of and above the centre.
    Vec3 At(Vec2 offset) const { return Center * Vec3(offset.x, 0, offset.y); }
    /// The reverse of `At`, for the nearest point of the rectangle's plane.
    Vec2 OffsetOf(Vec3 point) const {
        return {glm::dot(point - Center.Position, Center.Right()), glm::dot(point - Center.Position, Center.Forward())};
    }
    bool Contains(Vec2 offset) const { return glm::all(glm::lessThanEqual(glm::abs(offset), Size / 2.0F)); }
    /// Clockwise from the bottom left.
    std::array<Vec3, 4> Corners() const {
        const Vec2 half = Size / 2.0F;
        return {At(-half), At({-half.x, half.y}), At(half), At({half.x, -half.y})};
    }
};

}  // namespace kavrel::simulator
