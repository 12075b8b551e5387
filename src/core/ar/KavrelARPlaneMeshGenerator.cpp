/*
 * Builds the mesh data apart from the target and hands it over only when every triangle is large
 * enough, so a failure leaves the old mesh alone. Vertices and normals are in the plane's frame,
 * while texture coordinates are measured along axes from which the plane's own heading has been
 * taken out.
 */
#include "core/ar/KavrelARPlaneMeshGenerator.h"

#include <utility>

namespace kavrel::KavrelARPlaneMeshGenerator {
namespace {

/// `rotation` without its turn about the plane's normal.
Quat Swing(Quat rotation) {
    // The part of the rotation's vector that lies along the normal is the turn about it; undoing
    // that turn leaves the tilt alone. A level plane that faces up and is turned by 30 degrees is
    // all turn, so the result is the identity.
    const Vec3 normal = rotation * Axis::Up;
    const Quat twist(rotation.w, normal * glm::dot(Vec3(rotation.x, rotation.y, rotation.z), normal));
    // A plane that faces straight down has no twist to speak of, whatever its heading: its texture then lies along
    // the room's own axes.
    if (glm::length(twist) <= 1e-5F) return Quat(1, 0, 0, 0);
    return glm::inverse(glm::normalize(twist)) * rotation;
}

}  // namespace

bool GenerateMesh(Mesh& mesh, const Pose& pose, std::span<const Vec2> convexPolygon, Vec2 textureStartPoint,
                  float textureRotation, float areaTolerance) {
    if (convexPolygon.size() <= 2) return false;

    MeshData data;
    data.Vertices.reserve(convexPolygon.size() + 1);
    Vec3 sum{};
    for (const Vec2 point : convexPolygon) sum += data.Vertices.emplace_back(point.x, 0, point.y);
    // This is the mean of the corners, which lies inside a convex outline. `GenerateIndices`
    // expects it last.
    data.Vertices.push_back(sum / static_cast<float>(convexPolygon.size()));

    if (!GenerateIndices(data.Indices, data.Vertices, areaTolerance)) return false;
    GenerateUvs(data.Uvs, pose, data.Vertices, textureStartPoint, textureRotation);
    data.Normals.assign(data.Vertices.size(), Axis::Up);
    mesh.Set(std::move(data));
    return true;
}

bool GenerateIndices(std::vector<std::uint32_t>& indices, std::span<const Vec3> vertices, float areaTolerance) {
    indices.clear();
    if (vertices.empty()) return true;
    // The empty case has returned already, since this subtraction would wrap around. For a square
    // there are five vertices, the centre is 4, and the triangles are 4-0-1, 4-1-2, 4-2-3 and
    // 4-3-0; the modulo closes the fan.
    const auto centre = static_cast<std::uint32_t>(vertices.size() - 1);
    for (std::uint32_t a = 0; a < centre; ++a) {
        const std::uint32_t b = (a + 1) % centre;
        const Vec3 twiceArea = glm::cross(vertices[a] - vertices[centre], vertices[b] - vertices[centre]);
        // The cross product is twice the area long, so a quarter of its square is the area
        // squared, and no root is needed. On failure `indices` keeps the triangles made so far.
        if (glm::dot(twiceArea, twiceArea) / 4 < areaTolerance * areaTolerance) return false;
        indices.insert(indices.end(), {centre, a, b});
    }
    return true;
}

void GenerateUvs(std::vector<Vec2>& uvs, const Pose& pose, std::span<const Vec3> vertices, Vec2 textureStartPoint,
                 float textureRotation) {
    const Quat textureFrame = Swing(pose.Rotation) * YawRotation(textureRotation);
    const Vec3 uAxis = textureFrame * Axis::Right;
    const Vec3 vAxis = textureFrame * Axis::Forward;
    uvs.clear();
    for (const Vec3 vertex : vertices) {
        // Only the offset from the start point counts, so the pose's position is not needed. The
        // axes have unit length: a vertex 2 m from the start along the u axis gets u = 2.
        const Vec3 fromStart = pose.Rotation * (vertex - Vec3(textureStartPoint.x, 0, textureStartPoint.y));
        uvs.emplace_back(glm::dot(fromStart, uAxis), glm::dot(fromStart, vAxis));
    }
}

}  // namespace kavrel::KavrelARPlaneMeshGenerator
