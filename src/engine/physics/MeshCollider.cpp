/*
 * Tries the ray on every triangle and keeps the nearest hit, so the cost of a cast grows with the
 * mesh.
 */
#include "engine/physics/MeshCollider.h"

namespace kavrel {
namespace {

std::optional<float> IntersectTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    // Keeps a ray from slipping through the edge between two triangles.
    constexpr float Overlap = 1e-5F;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(direction, normal);
    // Zero for a ray parallel to the triangle, or a triangle without area. A negative value is a
    // hit from behind: dividing by it below sets the signs right.
    if (approach == 0) return std::nullopt;
    const Vec3 across = glm::cross(origin - a, direction);
    // `u` and `v` are the weights of `b` and `c`. With a = (0, 0, 0), b = (1, 0, 0) and c = (0, 1,
    // 0), a ray from (0.25, 0.5, 2) along -z gives u = 0.25, v = 0.5 and distance 2.
    const float u = glm::dot(c - a, across) / approach;
    const float v = -glm::dot(b - a, across) / approach;
    const float distance = glm::dot(origin - a, normal) / approach;
    if (u >= -Overlap && v >= -Overlap && u + v <= 1 + Overlap && distance >= 0) return distance;
    return std::nullopt;
}

}  // namespace

std::optional<float> MeshCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
    if (!SharedMesh) return std::nullopt;
    const MeshData& mesh = SharedMesh->Data();
    std::optional<float> nearest;
    // The indices must come in whole triples.
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto hit = IntersectTriangle(origin, direction, mesh.Vertices[mesh.Indices[i]],
                                           mesh.Vertices[mesh.Indices[i + 1]], mesh.Vertices[mesh.Indices[i + 2]]);
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    return nearest;
}

}  // namespace kavrel
