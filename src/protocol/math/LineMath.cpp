#include "protocol/math/LineMath.h"

// A fused multiply-add would leave parallel lines a tiny determinant instead of zero.
#pragma STDC FP_CONTRACT OFF

namespace kavrel::LineMath {
namespace {

/// A·x + B·y = C
struct Equation {
    float A;
    float B;
    float C;
};

Equation EquationOf(const Line& line) {
    const Vec2 p = line.Point;
    const Vec2 q = line.Point + line.Dir;
    const float a = q.y - p.y;
    const float b = p.x - q.x;
    return {a, b, a * p.x + b * p.y};
}

}  // namespace

std::optional<Vec2> FindIntersection(const Line& lineA, const Line& lineB, double /*tolerance*/) {
    const auto [a1, b1, c1] = EquationOf(lineA);
    const auto [a2, b2, c2] = EquationOf(lineB);
    const float determinant = a1 * b2 - a2 * b1;
    if (determinant == 0) return std::nullopt;
    return Vec2((b2 * c1 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant);
}

Vec2 NearestPointOnLine(const Line& line, Vec2 point) {
    const Vec2 direction = Normalized(line.Dir);
    return line.Point + direction * glm::dot(direction, point - line.Point);
}

}  // namespace kavrel::LineMath
