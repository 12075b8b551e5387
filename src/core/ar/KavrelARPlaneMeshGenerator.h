#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"

/// Meshes a convex outline on a plane. One texture unit is a metre, and the texture keeps its place and heading in the
/// room however the outline changes and the plane is turned about its normal.
namespace kavrel::KavrelARPlaneMeshGenerator {

/// Makes `mesh` a fan around the outline's centroid, which is its last vertex. `convexPolygon` and `textureStartPoint`
/// are (x, z) in the plane's frame; `textureRotation` is degrees about its normal. False, with the mesh as it was, for
/// fewer than three points or a triangle whose area is below `areaTolerance`.
bool GenerateMesh(Mesh& mesh, const Pose& pose, std::span<const Vec2> convexPolygon, Vec2 textureStartPoint,
                  float textureRotation, float areaTolerance = 1e-6F);

/// The fan's triangles, for `vertices` that end with the centroid. False when one of them is too small.
bool GenerateIndices(std::vector<std::uint32_t>& indices, std::span<const Vec3> vertices, float areaTolerance);

void GenerateUvs(std::vector<Vec2>& uvs, const Pose& pose, std::span<const Vec3> vertices, Vec2 textureStartPoint,
                 float textureRotation);

}  // namespace kavrel::KavrelARPlaneMeshGenerator
