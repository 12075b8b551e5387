/*
 * Checks the built-in meshes by adding up the signed areas of their triangles and comparing the
 * sum with the exact surface, which tests size, winding and normals at once.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Primitives.h"

namespace kavrel {
namespace {

TEST(Primitives, HaveTheirAreaAndFaceTheWayOfTheirNormals) {
    constexpr float Pi = 3.14159F;
    const std::vector<std::tuple<const char*, std::shared_ptr<Mesh>, float>> cases{
        {"quad", Primitives::Quad({2, 3}), 6},      {"floor quad", Primitives::FloorQuad({2, 3}), 6},
        {"box", Primitives::Box({1, 2, 3}), 22},    {"disc", Primitives::Disc(2), 4 * Pi},
        {"ring", Primitives::Ring(1, 2), 3 * Pi},   {"cylinder", Primitives::Cylinder(1, 3), 8 * Pi},
        {"sphere", Primitives::Sphere(2), 16 * Pi},
    };
    // The box, for example, has 2 * (2 + 3 + 6) = 22. Round shapes are made of flat triangles and
    // fall a little short, hence the tolerance of 3 percent.
    for (const auto& [name, mesh, expected] : cases) {
        const MeshData& data = mesh->Data();
        // A triangle wound against its normal takes away from the sum.
        float area = 0;
        for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t which) { return data.Vertices[data.Indices[i + which]]; };
            const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // Half the cross product is the triangle's area. A quad of 6 with one of its two
            // triangles turned over would give 3 - 3 = 0.
            area += glm::dot(face, data.Normals[data.Indices[i]]) / 2;
        }
        EXPECT_NEAR(area, expected, expected * 0.03F) << name;
    }
}

}  // namespace
}  // namespace kavrel
