#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"

/// Simple meshes, centred on the origin, with normals and texture coordinates from 0 to 1. Each call makes a new one.
namespace kavrel::Primitives {

/// Upright in the XY plane, facing −Z: its texture reads for someone who looks along +Z.
std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1));
/// Flat in the XZ plane, facing up; u runs along X and v along Z.
std::shared_ptr<Mesh> FloorQuad(Vec2 size = Vec2(1));
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1));
/// Flat in the XZ plane, facing up.
std::shared_ptr<Mesh> Disc(float radius, int segments = 48);
/// Flat in the XZ plane, facing up.
std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments = 48);
/// Along Y, closed at both ends.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 32);
std::shared_ptr<Mesh> Sphere(float radius, int segments = 32);

}  // namespace kavrel::Primitives
