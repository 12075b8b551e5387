/*
 * Builds a mesh's derived arrays once, during construction: normals from the triangles when none
 * are given, then tangents from the positions, normals and texture coordinates. Both calculations
 * add up a contribution from each triangle at its three corners and bring the sums to unit length
 * at the end. They index the arrays without bounds checks, so the index check has to run before
 * either of them.
 */
#include "protocol/math/TriangleMesh.h"

#include <algorithm>
#include <utility>

#include "protocol/ProtocolErrors.h"

namespace kavrel::KavrelMath {
namespace {

void CheckIndices(std::span<const int> indices, std::size_t count) {
    if (indices.size() % 3 != 0) throw IndexOutOfRangeError("The last triangle of the mesh is unfinished.");
    if (std::ranges::any_of(indices,
                            [count](int index) { return index < 0 || std::cmp_greater_equal(index, count); })) {
        throw IndexOutOfRangeError("A triangle refers to a vertex that the mesh does not have.");
    }
}

}  // namespace

// Members are initialized in the order of their declaration, so the normals are worked out from
// the stored points while `indices` still holds its values. Declaring `_indices` before `_normals`
// would hand over an emptied list. `CalculateNormals` also does the index check for this
// constructor.
TriangleMesh::TriangleMesh(std::vector<Float3> points, std::vector<int> indices)
    : _points(std::move(points)), _normals(CalculateNormals(_points, indices)), _indices(std::move(indices)) {}

TriangleMesh::TriangleMesh(std::vector<Float3> points, std::vector<Float3> normals,
                           std::vector<Float2> textureCoordinates, std::vector<int> indices, bool flipNormals)
    : _points(std::move(points)),
      _normals(std::move(normals)),
      _textureCoordinates(std::move(textureCoordinates)),
      _indices(std::move(indices)) {
    if (_normals.size() != _points.size()) throw InvalidOperationError("Invalid normals");
    // One index selects both a point and its texture coordinate, so the shorter array sets the
    // limit: with 4 points and 3 coordinates, index 3 is refused.
    CheckIndices(_indices,
                 HasTextureCoordinates() ? std::min(_points.size(), _textureCoordinates.size()) : _points.size());
    // Has to precede the tangents, whose handedness depends on the normal's sign. The order of
    // each triangle's corners stays as it was.
    if (flipNormals) {
        for (Float3& normal : _normals) normal = -normal;
    }
    if (HasTextureCoordinates()) _tangents = CalculateTangents();
}

const TriangleMesh& TriangleMesh::Empty() {
    static const TriangleMesh empty;
    return empty;
}

std::vector<Float3> TriangleMesh::CalculateNormals(std::span<const Float3> vertices, std::span<const int> indices) {
    CheckIndices(indices, vertices.size());
    std::vector<Float3> normals(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Float3 origin = vertices[indices[i]];
        // For corners (0,0,0), (1,0,0), (0,1,0) this gives (0,0,1). A triangle without area gives
        // zero and so adds nothing to its corners.
        const Float3 face = (vertices[indices[i + 1]] - origin).Cross(vertices[indices[i + 2]] - origin).Normalize();
        for (const int corner : indices.subspan(i, 3)) normals[corner] += face;
    }
    for (Float3& normal : normals) normal = normal.Normalize();
    return normals;
}

std::vector<Float4> TriangleMesh::CalculateTangents() const {
    // For each point, the summed directions in which its triangles' u and v grow.
    std::vector<Float3> alongU(_points.size());
    std::vector<Float3> alongV(_points.size());
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const int a = _indices[i];
        const int b = _indices[i + 1];
        const int c = _indices[i + 2];
        const Float3 edge1 = _points[b] - _points[a];
        const Float3 edge2 = _points[c] - _points[a];
        const float s1 = _textureCoordinates[b].X - _textureCoordinates[a].X;
        const float s2 = _textureCoordinates[c].X - _textureCoordinates[a].X;
        const float t1 = _textureCoordinates[b].Y - _textureCoordinates[a].Y;
        const float t2 = _textureCoordinates[c].Y - _textureCoordinates[a].Y;
        const float area = s1 * t2 - s2 * t1;
        // A triangle whose texture coordinates span no area adds zero here, where a division would
        // spread infinity or NaN to its corners.
        const float scale = area == 0 ? 0 : 1 / area;
        const Float3 u = (edge1 * t2 - edge2 * t1) * scale;
        const Float3 v = (edge2 * s1 - edge1 * s2) * scale;
        for (const int corner : {a, b, c}) {
            alongU[corner] += u;
            alongV[corner] += v;
        }
    }

    std::vector<Float4> tangents(_points.size());
    for (std::size_t i = 0; i < tangents.size(); ++i) {
        const Float3 tangent = Float3::OrthoNormalize(_normals[i], alongU[i]);
        // With normal (0,0,1), tangent (1,0,0) and v growing along (0,2,0), the cross product is
        // (0,1,0) and the dot product 2, so W is 1. If u runs the other way, the tangent is
        // (-1,0,0), the dot product -2 and W -1.
        const bool mirrored = Float3::Dot(_normals[i].Cross(tangent), alongV[i]) < 0;
        tangents[i] = {.W = mirrored ? -1.0F : 1.0F, .X = tangent.X, .Y = tangent.Y, .Z = tangent.Z};
    }
    return tangents;
}

}  // namespace kavrel::KavrelMath
