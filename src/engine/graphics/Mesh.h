#pragma once

#include <cstdint>
#include <vector>

#include "engine/SceneMath.h"

namespace kavrel {

/// Triangles, clockwise seen from the front. Every list but `Indices` is empty or as long as `Vertices`.
struct MeshData {
    std::vector<Vec3> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Vec3> Normals;
    /// The direction of growing u; the bitangent is cross(normal, tangent) times w.
    std::vector<Vec4> Tangents;
    std::vector<Vec2> Uvs;
    std::vector<Vec2> Uvs1;

    /// Replaces the normals by the area-weighted means of the faces around each vertex.
    void RecalculateNormals();

    bool operator==(const MeshData&) const = default;
};

/// Geometry for renderers and colliders, shared by `shared_ptr`. It may be made on any thread.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { Set(std::move(data)); }

    /// Throws `FormatError`, and changes nothing, when the lists do not fit together.
    void Set(MeshData data);

    const MeshData& Data() const { return _data; }
    const Bounds& GetBounds() const { return _bounds; }
    /// Changes with every `Set`.
    std::uint64_t Revision() const { return _revision; }

private:
    MeshData _data;
    Bounds _bounds;
    std::uint64_t _revision = 0;
};

}  // namespace kavrel
