/*
 * Times two pieces of protocol code on data made in memory: decrypting an image and building a
 * mesh with tangents.
 */
#include <benchmark/benchmark.h>

#include "protocol/helpers/ImageEncryption.h"
#include "protocol/math/TriangleMesh.h"

namespace kavrel {
namespace {

using namespace KavrelMath;

/// Goal: 200 MB/s or more.
void Descramble(benchmark::State& state) {
    // 4 MiB, or 4,194,304 bytes, which the byte count below turns into a rate.
    QByteArray image(4 << 20, 'x');
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ImageEncryption::Decrypt(image, {31, 4, 15, 9, 26, 53, 58, 27, 43, 0}));
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(Descramble)->Unit(benchmark::kMillisecond);

/// Goal: 10 ms or less.
void MeshOf100000TrianglesWithTangents(benchmark::State& state) {
    constexpr int Columns = 251;
    constexpr int Rows = 201;
    std::vector<Float3> points;
    std::vector<Float2> coordinates;
    std::vector<int> indices;
    // The 251 by 201 points enclose 250 * 200 cells of two triangles each. A cell is added at its
    // last corner, so the first column and row add none: point 252 gives the triangles 252, 251, 1
    // and 1, 251, 0.
    for (int i = 0; i < Columns * Rows; ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        points.push_back({static_cast<float>(column), static_cast<float>(row), 0});
        coordinates.push_back({points.back().X / Columns, points.back().Y / Rows});
        if (column > 0 && row > 0)
            indices.insert(indices.end(), {i, i - 1, i - Columns, i - Columns, i - 1, i - Columns - 1});
    }
    const std::vector<Float3> normals(points.size(), {0, 0, 1});

    for ([[maybe_unused]] auto iteration : state) {
        TriangleMesh mesh(points, normals, coordinates, indices, false);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(MeshOf100000TrianglesWithTangents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel
