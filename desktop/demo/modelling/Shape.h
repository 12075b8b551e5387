#pragma once

#include <cstdint>
#include <vector>

#include "engine/SceneMath.h"

namespace kavrel::demo {

/// Triangles in the scene's frame, in metres. The cross product of a triangle's first two edges points outwards.
struct Shape {
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    /// Metres along the surface, rightwards and downwards in the picture that covers it.
    std::vector<Vec2> Uvs;
    std::vector<std::uint32_t> Indices;

    void Append(const Shape& other);
    /// Leaves out a triangle that has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Shape Placed(const Pose& pose) const;
    Shape Moved(Vec3 offset) const { return Placed({offset}); }
    /// Laid over so that what pointed up points forward.
    Shape FacingForward() const { return Placed({{}, AngleAxis(90, Axis::Right)}); }
};

}  // namespace kavrel::demo
