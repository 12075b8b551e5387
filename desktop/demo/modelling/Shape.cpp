/*
 * Joins, fills and places indexed triangle meshes, keeping positions, normals and texture
 * coordinates in step.
 */
#include "demo/modelling/Shape.h"

namespace kavrel::demo {

void Shape::Append(const Shape& other) {
    // Taken before the insert, as the other shape's indices count from 0: after 8 points, its
    // index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(Positions.size());
    Positions.insert(Positions.end(), other.Positions.begin(), other.Positions.end());
    Normals.insert(Normals.end(), other.Normals.begin(), other.Normals.end());
    Uvs.insert(Uvs.end(), other.Uvs.begin(), other.Uvs.end());
    for (const std::uint32_t index : other.Indices) Indices.push_back(first + index);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product's length is twice the triangle's area.
    if (glm::length(glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a])) > 1e-9F) {
        Indices.insert(Indices.end(), {a, b, c});
    }
}

Shape Shape::Placed(const Pose& pose) const {
    Shape placed = *this;
    for (Vec3& position : placed.Positions) position = pose * position;
    for (Vec3& normal : placed.Normals) normal = pose.Rotation * normal;
    return placed;
}

}  // namespace kavrel::demo
