#pragma once

#include <span>
#include <vector>

#include "protocol/math/Vectors.h"

namespace kavrel::KavrelMath {

/// An indexed triangle list that works out the normals it is not given, and tangents when it has texture coordinates.
/// It owns its arrays: move them in. A mesh that exists is sound: construction throws `IndexOutOfRangeError` for an
/// unfinished triangle or an index outside the points or the texture coordinates.
class TriangleMesh {
public:
    TriangleMesh() = default;
    TriangleMesh(std::vector<Float3> points, std::vector<int> indices);
    /// `textureCoordinates` may be empty. Throws `InvalidOperationError` unless there is one normal for each point.
    TriangleMesh(std::vector<Float3> points, std::vector<Float3> normals, std::vector<Float2> textureCoordinates,
                 std::vector<int> indices, bool flipNormals);

    static const TriangleMesh& Empty();
    /// Right-hand rule; every face counts once, whatever its area.
    static std::vector<Float3> CalculateNormals(std::span<const Float3> vertices, std::span<const int> indices);

    const std::vector<Float3>& Points() const { return _points; }
    const std::vector<Float3>& Normals() const { return _normals; }
    const std::vector<Float2>& TextureCoordinates() const { return _textureCoordinates; }
    const std::vector<int>& Indices() const { return _indices; }
    /// One for each point; empty without texture coordinates.
    const std::vector<Float4>& Tangents() const { return _tangents; }
    bool HasTextureCoordinates() const { return !_textureCoordinates.empty(); }

private:
    std::vector<Float4> CalculateTangents() const;

    std::vector<Float3> _points;
    std::vector<Float3> _normals;
    std::vector<Float2> _textureCoordinates;
    std::vector<int> _indices;
    std::vector<Float4> _tangents;
};

}  // namespace kavrel::KavrelMath
