#pragma once

#include <memory>

#include "engine/gltf/Document.h"
#include "engine/gltf/Finish.h"
#include "engine/graphics/Mesh.h"

namespace kavrel::gltf {

/// Makes the engine's meshes from one document's primitives.
class MeshReader {
public:
    explicit MeshReader(const tinygltf::Model& document) : _document(document) {}

    /// Null for a primitive without triangles.
    std::shared_ptr<Mesh> Read(const tinygltf::Primitive& primitive, const UvMapping& uvs);

private:
    const tinygltf::Model& _document;
    Budget _bytes{std::size_t{1} << 30, "its meshes are too large"};
};

}  // namespace kavrel::gltf
