#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gltf/Document.h"

namespace draco {
class Mesh;
}

namespace kavrel::gltf {

/// The decoded content of a Draco-compressed primitive.
class DracoPrimitive {
public:
    DracoPrimitive(const tinygltf::Model& document, const tinygltf::Primitive& primitive, Budget& bytes);
    ~DracoPrimitive();

    /// A primitive may leave some of its attributes uncompressed.
    bool Has(const std::string& name) const { return _attributes.Has(name); }
    /// `T` is `Vec2` or `Vec3`.
    template <class T>
    std::vector<T> Attribute(const std::string& name, const tinygltf::Accessor& accessor);
    std::vector<std::uint32_t> Triangles() const;

private:
    tinygltf::Value _attributes;
    std::unique_ptr<draco::Mesh> _mesh;
};

}  // namespace kavrel::gltf
