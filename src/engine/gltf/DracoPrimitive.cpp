/*
 * Decodes a primitive's Draco data once, in the constructor, and then hands out its attributes and
 * triangles as plain vectors. The constructor rejects data that yields no mesh, so the methods can
 * count on one. Values come out in point order, the numbering that the triangles use.
 */
#include "engine/gltf/DracoPrimitive.h"

#include <draco/compression/decode.h>

namespace kavrel::gltf {

DracoPrimitive::DracoPrimitive(const tinygltf::Model& document, const tinygltf::Primitive& primitive, Budget& bytes)
    : _attributes(primitive.extensions.at(DracoExtension).Get("attributes")) {
    const tinygltf::Value& view = primitive.extensions.at(DracoExtension).Get("bufferView");
    Require(view.IsInt() && _attributes.IsObject(), "a compressed mesh is incomplete");
    const std::span data = ViewBytes(document, view.GetNumberAsInt());

    draco::DecoderBuffer buffer;
    buffer.Init(reinterpret_cast<const char*>(data.data()), data.size());
    auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    Require(decoded.ok() && decoded.value(), "a compressed mesh does not decode");
    _mesh = std::move(decoded).value();
    // Pays for the vectors that the methods below build: 32 bytes a point for a position, a normal
    // and a UV pair, and 12 a face for three indices.
    bytes.Spend(_mesh->num_points(), 2 * sizeof(Vec3) + sizeof(Vec2));
    bytes.Spend(_mesh->num_faces(), 3 * sizeof(std::uint32_t));
}

// Defined here because the header only declares `draco::Mesh`, and `unique_ptr` needs the whole
// type to delete it.
DracoPrimitive::~DracoPrimitive() = default;

template <class T>
std::vector<T> DracoPrimitive::Attribute(const std::string& name, const tinygltf::Accessor& accessor) {
    // The extension gives Draco's unique id, which need not be the attribute's place in the mesh.
    const tinygltf::Value& id = _attributes.Get(name);
    const int place = id.IsInt() ? _mesh->GetAttributeIdByUniqueId(id.GetNumberAsInt()) : -1;
    Require(place >= 0, "a compressed mesh lacks an attribute");
    draco::PointAttribute& attribute = *_mesh->attribute(place);
    Require(attribute.num_components() == T::length(), "a compressed attribute has the wrong type");
    // Points may share values through a map, and the loop below would read past the end of one
    // that is too short.
    Require(attribute.is_mapping_identity() || attribute.indices_map_size() >= _mesh->num_points(),
            "a compressed attribute is too short");
    // The accessor decides whether integers are scaled, so that an unsigned byte of 255 becomes
    // 1.0.
    attribute.set_normalized(accessor.normalized);

    std::vector<T> values(_mesh->num_points());
    for (draco::PointIndex point(0); point < _mesh->num_points(); ++point) {
        const draco::AttributeValueIndex index = attribute.mapped_index(point);
        Require(
            index.value() < attribute.size() && attribute.ConvertValue(index, T::length(), &values[point.value()].x),
            "a compressed attribute is too short");
    }
    return values;
}

// The template's body is in this file, so these are the types that other files can link to.
template std::vector<Vec2> DracoPrimitive::Attribute(const std::string&, const tinygltf::Accessor&);
template std::vector<Vec3> DracoPrimitive::Attribute(const std::string&, const tinygltf::Accessor&);

std::vector<std::uint32_t> DracoPrimitive::Triangles() const {
    std::vector<std::uint32_t> indices;
    indices.reserve(std::size_t{3} * _mesh->num_faces());
    for (draco::FaceIndex face(0); face < _mesh->num_faces(); ++face) {
        for (const draco::PointIndex corner : _mesh->face(face)) indices.push_back(corner.value());
    }
    return indices;
}

}  // namespace kavrel::gltf
