/*
 * Converts a geometry record, which keeps each coordinate in an array of its own, into the
 * engine's mesh. `ReadTriangles` zips the arrays into vectors and checks their sizes, and
 * `CreateMesh` then carries the resulting `TriangleMesh` over into the engine's coordinate system.
 * Nothing is shared between calls.
 */
#include "modes/placement/building/MeshConversion.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "protocol/MiscExtensions.h"
#include "protocol/math/TriangleMesh.h"

namespace kavrel::ARPlace {
namespace {

using KavrelMath::Float2;
using KavrelMath::Float3;
using KavrelMath::Float4;
using KavrelMath::TriangleMesh;
using MiscExtensions::ConvertCoordinateSystem;
using MiscExtensions::ConvertCoordinateSystemWithScaling;

/// One vector from each place of parallel arrays.
template <class Vector>
std::vector<Vector> CreateArray(const google::protobuf::RepeatedField<float>& first, const auto&... others) {
    // True as soon as one array differs in length from the first. Arrays that are all empty pass
    // and give an empty vector, which is how a mesh without texture coordinates gets through.
    if (((others.size() != first.size()) || ...)) {
        throw InvalidOperationError("Array sizes are not equal in geometry conversion!");
    }
    std::vector<Vector> vectors(first.size());
    for (int i = 0; i < first.size(); ++i) vectors[i] = {first[i], others[i]...};
    return vectors;
}

TriangleMesh ReadTriangles(const webprotocol::SaniGeometryObject& geometry) {
    auto points = CreateArray<Float3>(geometry.coordx(), geometry.coordy(), geometry.coordz());
    auto normals = CreateArray<Float3>(geometry.normalx(), geometry.normaly(), geometry.normalz());
    auto uvs = CreateArray<Float2>(geometry.texcoordx(), geometry.texcoordy());
    // Texture coordinates may be missing altogether, but a partial set would pair points with the
    // wrong ones.
    if (!uvs.empty() && uvs.size() != points.size()) {
        throw FormatError("The texture coordinates of the mesh do not match its points.");
    }
    // The protocol's v runs down the picture.
    for (Float2& uv : uvs) uv.Y = -uv.Y;

    std::vector<int> indices(geometry.indices().begin(), geometry.indices().end());
    return {std::move(points), std::move(normals), std::move(uvs), std::move(indices), false};
}

// Keeps count and order, so the triangle indices still point at the right entries afterwards. The
// element type is deduced from `convert`, which is not called for that.
template <class From>
auto Converted(const std::vector<From>& values, auto convert) {
    std::vector<decltype(convert(From{}))> converted;
    converted.reserve(values.size());
    std::ranges::transform(values, std::back_inserter(converted), convert);
    return converted;
}

}  // namespace

std::shared_ptr<Mesh> CreateMesh(const webprotocol::SaniGeometryObject& geometry) {
    // Only positions are scaled. Normals and tangents are directions, and scaling them would
    // change their length.
    const auto position = [](Float3 p) { return ConvertCoordinateSystemWithScaling({p.X, p.Y, p.Z}); };
    const auto normal = [](Float3 n) { return ConvertCoordinateSystem({n.X, n.Y, n.Z}); };
    // The record has no tangents; these come from `TriangleMesh`. Only the first three components
    // are a direction, so W is carried over unchanged.
    const auto tangent = [](Float4 t) { return Vec4(ConvertCoordinateSystem({t.X, t.Y, t.Z}), t.W); };

    const TriangleMesh triangles = ReadTriangles(geometry);
    return std::make_shared<Mesh>(MeshData{
        .Vertices = Converted(triangles.Points(), position),
        .Indices = {triangles.Indices().begin(), triangles.Indices().end()},
        .Normals = Converted(triangles.Normals(), normal),
        .Tangents = Converted(triangles.Tangents(), tangent),
        .Uvs = Converted(triangles.TextureCoordinates(), [](Float2 uv) { return Vec2(uv.X, uv.Y); }),
    });
}

}  // namespace kavrel::ARPlace
