/*
 * Checks and stores triangle lists, and derives normals and bounds from them. `RecalculateNormals`
 * and `Set` both verify the indices before they change anything.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "platform/Errors.h"

namespace kavrel {
namespace {

void RequireValidIndices(const MeshData& data) {
    if (data.Indices.size() % 3 != 0) throw FormatError("The mesh's index count is no multiple of three.");
    // An empty list has no maximum, so that is tested first. With 4 vertices, the highest valid
    // index is 3.
    if (!data.Indices.empty() && std::ranges::max(data.Indices) >= data.Vertices.size()) {
        throw FormatError("The mesh has an index outside its vertices.");
    }
}

}  // namespace

void MeshData::RecalculateNormals() {
    RequireValidIndices(*this);
    Normals.assign(Vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Vec3 first = Vertices[Indices[i]];
        // Its length is twice the triangle's area, so adding it up unnormalised weighs each face
        // by its size.
        const Vec3 face = glm::cross(Vertices[Indices[i + 1]] - first, Vertices[Indices[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) Normals[Indices[corner]] += face;
    }
    // A vertex without triangles, or whose faces cancel out, has no direction to normalise and
    // points up.
    for (Vec3& normal : Normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : Axis::Up;
}

void Mesh::Set(MeshData data) {
    RequireValidIndices(data);
    for (const std::size_t size : {data.Normals.size(), data.Tangents.size(), data.Uvs.size(), data.Uvs1.size()}) {
        if (size != 0 && size != data.Vertices.size()) throw FormatError("The mesh's lists do not match its vertices.");
    }
    _data = std::move(data);
    // `data` has been moved from, so the box must be taken from `_data`.
    _bounds = Bounds::Around(_data.Vertices);
    ++_revision;
}

}  // namespace kavrel
