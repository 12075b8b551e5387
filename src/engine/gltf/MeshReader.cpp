/*
 * Turns one glTF primitive into an engine mesh. `Read` gathers the attributes from Draco data or
 * plain accessors, brings the corners into a triangle list, and converts the result to the
 * engine's conventions. It then builds the mesh, and replaces its content with a faceted copy if
 * the file gave no normals.
 */
#include "engine/gltf/MeshReader.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/gltf/Accessors.h"
#include "engine/gltf/DracoPrimitive.h"

namespace kavrel::gltf {
namespace {

using Indices = std::vector<std::uint32_t>;

// `Read` admits three modes, so what is neither a list nor a fan here is a strip.
Indices TriangleList(Indices corners, int mode) {
    if (mode == TINYGLTF_MODE_TRIANGLES) {
        Require(corners.size() % 3 == 0, "a triangle lacks corners");
        return corners;
    }
    Indices triangles;
    // Written as a sum because `size() - 2` would wrap around for fewer than two corners.
    for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
        if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
            triangles.insert(triangles.end(), {corners[0], corners[i + 1], corners[i + 2]});
        } else {
            // Odd triangles swap their last two corners to keep the strip's winding: corners 0 to
            // 4 give (0, 1, 2), (1, 3, 2) and (2, 3, 4).
            triangles.insert(triangles.end(), {corners[i], corners[i + 1 + i % 2], corners[i + 2 - i % 2]});
        }
    }
    return triangles;
}

void ToEngineConventions(MeshData& mesh) {
    for (Vec3& vertex : mesh.Vertices) vertex.x = -vertex.x;
    for (Vec3& normal : mesh.Normals) normal.x = -normal.x;
    for (Vec2& uv : mesh.Uvs) uv.y = 1 - uv.y;
    // Mirroring X turns triangles inside out, and swapping two corners turns them back. The index
    // count must be a multiple of three here.
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
}

/// A mesh without normals is meant to look faceted, so no triangle shares a vertex.
MeshData Faceted(const MeshData& mesh) {
    // A square of 4 vertices and 6 indices comes out with 6 vertices, numbered 0 to 5. The indices
    // must have been checked before.
    MeshData facets;
    for (const std::uint32_t index : mesh.Indices) {
        facets.Indices.push_back(static_cast<std::uint32_t>(facets.Vertices.size()));
        facets.Vertices.push_back(mesh.Vertices[index]);
        if (!mesh.Uvs.empty()) facets.Uvs.push_back(mesh.Uvs[index]);
    }
    facets.RecalculateNormals();
    return facets;
}

}  // namespace

std::shared_ptr<Mesh> MeshReader::Read(const tinygltf::Primitive& primitive, const UvMapping& uvs) {
    if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN) return nullptr;

    std::optional<DracoPrimitive> compressed;
    if (primitive.extensions.contains(DracoExtension)) compressed.emplace(_document, primitive, _bytes);
    const auto read = [&]<class T>(const std::string& name, std::vector<T>& values) {
        const auto accessor = primitive.attributes.find(name);
        // A missing attribute leaves its list empty, which the steps below allow for.
        if (accessor == primitive.attributes.end()) return;
        values = compressed && compressed->Has(name)
                     ? compressed->Attribute<T>(name, At(_document.accessors, accessor->second, "accessor"))
                     : ReadAccessor<T>(_document, accessor->second, _bytes);
    };

    MeshData data;
    read("POSITION", data.Vertices);
    read("NORMAL", data.Normals);
    read("TEXCOORD_" + std::to_string(uvs.Set), data.Uvs);
    // The transform is in the file's terms, so it must come before `ToEngineConventions` flips V.
    for (Vec2& uv : data.Uvs) uv = uvs.Transform * Vec3(uv, 1);
    Require(std::ranges::all_of(data.Vertices, IsFinite), "a vertex lies nowhere");
    // Draco's faces are whole triangles already, so the primitive's mode plays no part.
    if (compressed) {
        data.Indices = compressed->Triangles();
    } else {
        // Without indices, the vertices are taken in order as 0, 1, 2 and so on.
        Indices corners(data.Vertices.size());
        std::iota(corners.begin(), corners.end(), 0);
        if (primitive.indices >= 0) corners = ReadAccessor<std::uint32_t>(_document, primitive.indices, _bytes);
        // A strip of 1000 corners becomes 2994 indices. That is 1994 more, within the 2000 paid
        // for here.
        _bytes.Spend(corners.size(), 2 * sizeof(std::uint32_t));  // what a strip or a fan grows by
        data.Indices = TriangleList(std::move(corners), primitive.mode);
    }
    if (data.Vertices.empty() || data.Indices.empty()) return nullptr;

    ToEngineConventions(data);
    auto mesh = std::make_shared<Mesh>(std::move(data));  // which checks the indices and the lists' lengths
    // This has to wait until the mesh exists, because `Faceted` looks vertices up by index without
    // a check.
    if (mesh->Data().Normals.empty()) {
        _bytes.Spend(mesh->Data().Indices.size(), 2 * sizeof(Vec3) + sizeof(Vec2));
        mesh->Set(Faceted(mesh->Data()));
    }
    return mesh;
}

}  // namespace kavrel::gltf
