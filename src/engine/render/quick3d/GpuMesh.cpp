/*
 * Packs a mesh into one interleaved vertex buffer and an index buffer for Quick 3D, turning it
 * from the engine's axes into right-handed ones. The constructor fixes the layout once; `Update`
 * fills the buffers whenever the mesh's revision has changed.
 */
#include "engine/render/quick3d/GpuMesh.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

/// Every mesh has the same layout, so that all can share one shader.
struct Vertex {
    QVector3D Position;
    QVector3D Normal;
    Vec2 Uv;
    Vec2 Uv1;
};

std::vector<Vec3> NormalsOf(const MeshData& mesh) {
    // A mesh without normals gets them from a copy of its faces, so the mesh itself stays
    // unchanged.
    if (!mesh.Normals.empty()) return mesh.Normals;
    MeshData faces{mesh.Vertices, mesh.Indices};
    faces.RecalculateNormals();
    return std::move(faces.Normals);
}

}  // namespace

GpuMesh::GpuMesh(Viewport& viewport) : _viewport(viewport) {
    _viewport.Adopt(*this);
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, Position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, Normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, Uv), Attribute::F32Type);
    addAttribute(Attribute::TexCoord1Semantic, offsetof(Vertex, Uv1), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

void GpuMesh::Update(const Mesh& mesh) {
    // `_revision` starts empty and so equals no number: the first call always uploads.
    if (std::exchange(_revision, mesh.Revision()) == mesh.Revision()) return;

    const MeshData& data = mesh.Data();
    const std::vector<Vec3> normals = NormalsOf(data);
    std::vector<Vertex> vertices(data.Vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {ToRightHanded(data.Vertices[i]), ToRightHanded(normals[i]),
                       data.Uvs.empty() ? Vec2(0) : data.Uvs[i], data.Uvs1.empty() ? Vec2(0) : data.Uvs1[i]};
    }
    std::vector<std::uint32_t> indices = data.Indices;
    // Flipping z reverses the winding, so each triangle is turned back: 0, 1, 2 becomes 0, 2, 1.
    // The count must be a multiple of three.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

    const QByteArray vertexBytes = BytesOf(vertices);
    const QByteArray indexBytes = BytesOf(indices);
    setVertexData(vertexBytes);
    setIndexData(indexBytes);
    const auto& [low, high] = mesh.GetBounds();
    // Negating z swaps its ends: 2 to 5 becomes -5 to -2.
    setBounds({low.x, low.y, -high.z}, {high.x, high.y, -low.z});
    update();
    _viewport.TakeIn(vertexBytes.size() + indexBytes.size());
}

}  // namespace kavrel::render
