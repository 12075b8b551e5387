/*
 * Builds its shapes from grids: `AddGrid` samples a function over the unit square and joins
 * neighbouring samples with triangles, while its callers supply functions that bend the square
 * into a rectangle, ring, tube or ball. Each sample brings position, normal and uv together, so
 * the lists stay equally long, as `Mesh::Set` demands.
 */
#include "engine/graphics/Primitives.h"

#include <cmath>
#include <numbers>

namespace kavrel::Primitives {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct SurfacePoint {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
};

/// Adds the surface that `pointAt` gives for (0, 0) to (1, 1). Seen from its front, x runs right and y up.
template <class PointAt>
void AddGrid(MeshData& mesh, int columns, int rows, const PointAt& pointAt) {
    // Both loops include their end, so a shape that closes on itself has its seam twice, with u 0
    // and u 1. `columns` and `rows` must be at least 1, since they are divisors.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto index = static_cast<std::uint32_t>(mesh.Vertices.size());
            const SurfacePoint point = pointAt(Vec2(column, row) / Vec2(columns, rows));
            mesh.Vertices.push_back(point.Position);
            mesh.Normals.push_back(point.Normal);
            mesh.Uvs.push_back(point.Uv);
            if (row == 0 || column == 0) continue;
            // With 1 column, vertex 3 has vertex 1 below it, and the cell becomes 0, 2, 3 and 0,
            // 3, 1: clockwise from the front.
            const std::uint32_t below = index - static_cast<std::uint32_t>(columns) - 1;
            mesh.Indices.insert(mesh.Indices.end(), {below - 1, index - 1, index, below - 1, index, below});
        }
    }
}

void AddRectangle(MeshData& mesh, Vec3 centre, Vec3 right, Vec3 up) {
    const Vec3 normal = glm::cross(Normalized(up), Normalized(right));
    AddGrid(mesh, 1, 1,
            [&](Vec2 at) { return SurfacePoint{centre + right * (at.x - 0.5F) + up * (at.y - 0.5F), normal, at}; });
}

// A unit vector in the XZ plane: 0 turns is +X, a quarter turn +Z.
Vec3 Outwards(float turns) {
    return {std::cos(2 * Pi * turns), 0, std::sin(2 * Pi * turns)};
}

/// `facing` is 1 for up and −1 for down.
void AddRing(MeshData& mesh, float inner, float outer, float height, float facing, int segments) {
    AddGrid(mesh, segments, 1, [&](Vec2 at) {
        // The grid's y runs from the outer edge inwards. For a ring that faces down, the negated
        // turns reverse its x, which keeps the triangles clockwise as seen from below.
        const Vec3 flat = Outwards(at.x * facing) * glm::mix(outer, inner, at.y);
        return SurfacePoint{flat + Axis::Up * height, Axis::Up * facing, Vec2(flat.x, flat.z) / (2 * outer) + 0.5F};
    });
}

}  // namespace

std::shared_ptr<Mesh> Quad(Vec2 size) {
    MeshData mesh;
    AddRectangle(mesh, {}, Axis::Right * size.x, Axis::Up * size.y);
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<Mesh> FloorQuad(Vec2 size) {
    MeshData mesh;
    AddRectangle(mesh, {}, Axis::Right * size.x, Axis::Forward * size.y);
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<Mesh> Box(Vec3 size) {
    MeshData mesh;
    for (const Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        // `up` must not be parallel to the axis, or the cross product below would vanish.
        const Vec3 up = axis == Axis::Up ? Axis::Forward : Axis::Up;
        for (const Vec3 normal : {axis, -axis}) {
            AddRectangle(mesh, normal * size / 2.0F, glm::cross(normal, up) * size, up * size);
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<Mesh> Disc(float radius, int segments) {
    return Ring(0, radius, segments);
}

std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments) {
    MeshData mesh;
    AddRing(mesh, innerRadius, outerRadius, 0, 1, segments);
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    MeshData mesh;
    AddGrid(mesh, segments, 1, [&](Vec2 at) {
        return SurfacePoint{Outwards(at.x) * radius + Axis::Up * height * (at.y - 0.5F), Outwards(at.x), at};
    });
    // The caps have vertices of their own, because at the rim their normals differ from the
    // side's.
    for (const float facing : {1.0F, -1.0F}) AddRing(mesh, 0, radius, facing * height / 2, facing, segments);
    return std::make_shared<Mesh>(std::move(mesh));
}

std::shared_ptr<Mesh> Sphere(float radius, int segments) {
    MeshData mesh;
    AddGrid(mesh, segments, segments / 2, [&](Vec2 at) {
        // Runs from the bottom pole at y 0 to the top pole at y 1. The default 32 segments give 16
        // rows; fewer than 2 would leave no row to divide by.
        const Vec3 normal = Outwards(at.x) * std::sin(Pi * at.y) + Axis::Down * std::cos(Pi * at.y);
        return SurfacePoint{normal * radius, normal, at};
    });
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace kavrel::Primitives
