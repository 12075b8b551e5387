/*
 * Turns a tree of room nodes into one binary glTF file. Document gathers two things side by side:
 * the JSON description, whose lists refer to each other by index, and the binary block that holds
 * vertices, indices and pictures. AddScene walks the nodes depth first and fills both, with or
 * without Draco compression. Pack must come last and once, because it records the final length of
 * the binary block and adds the buffer entry.
 */
#include "demo/rooms/GlbWriter.h"

#include <map>

#include <QDataStream>
#include <QIODevice>

#include <draco/compression/encode.h>

#include "demo/ImageBytes.h"
#include "platform/Errors.h"
#include "platform/Json.h"

namespace kavrel::demo {
namespace {

constexpr int FloatComponents = 5126;
constexpr int UnsignedIntComponents = 5125;
constexpr int LinearFilter = 9729;
constexpr int MipMappedFilter = 9987;
constexpr auto DracoExtension = "KHR_draco_mesh_compression";

Json ToJson(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <typename T>
QByteArrayView BytesOf(const std::vector<T>& values) {
    // A view that borrows the vector's memory, so the vector must outlive it.
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

// Mirroring z turns the triangles inside out, so the last two corners of each are swapped: 0, 1, 2
// becomes 0, 2, 1. The loop relies on the number of indices being a multiple of three. The
// finish's repeats go into the texture coordinates here, since the material written later carries
// no texture transform.
Shape InGltfTerms(const Model::Piece& piece) {
    Shape shape = piece.Surface;
    for (Vec3& position : shape.Positions) position.z = -position.z;
    for (Vec3& normal : shape.Normals) normal.z = -normal.z;
    for (Vec2& uv : shape.Uvs) uv = piece.Look->Repeats(uv);
    for (size_t i = 0; i < shape.Indices.size(); i += 3) std::swap(shape.Indices[i + 1], shape.Indices[i + 2]);
    return shape;
}

template <glm::length_t N>
int AddAttribute(draco::Mesh& mesh, draco::GeometryAttribute::Type type,
                 const std::vector<glm::vec<N, float>>& values) {
    draco::GeometryAttribute attribute;
    attribute.Init(type, nullptr, N, draco::DT_FLOAT32, false, N * sizeof(float), 0);
    // The mapping is the identity, value i for point i, and room is made for as many values as the
    // mesh has points. The number of points must therefore be set beforehand, and `values` must
    // have that length.
    const int id = mesh.AddAttribute(attribute, true, mesh.num_points());
    mesh.attribute(id)->buffer()->Write(0, values.data(), BytesOf(values).size());
    return id;
}

// Entries and bytes are appended and not moved afterwards, so an index or offset that has been
// handed out stays valid while the document grows.
class Document {
public:
    explicit Document(bool compress) : _compress(compress) {
        _json["asset"] = {{"version", "2.0"}, {"generator", "Kavrel AR demo services"}};
        // The one sampler, which the textures name by its index 0.
        Add("samplers", {{"magFilter", LinearFilter}, {"minFilter", MipMappedFilter}});
        // Required as well as used: the accessors of a compressed mesh have no bytes of their own,
        // so a reader without the extension could not show it.
        if (compress) _json["extensionsUsed"] = _json["extensionsRequired"] = Json::array({DracoExtension});
    }

    void AddScene(std::span<const RoomNode> nodes) { _json["scene"] = Add("scenes", {{"nodes", AddNodes(nodes)}}); }

    QByteArray Pack() {
        Add("buffers", {{"byteLength", _binary.size()}});
        QByteArray text = QByteArray::fromStdString(_json.dump());
        // Both chunks must end on a multiple of four. A text of 13 bytes gives -13 & 3 = 3 spaces,
        // which JSON ignores.
        text.append(-text.size() & 3, ' ');

        QByteArray file;
        QDataStream stream(&file, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.writeRawData("glTF", 4);
        // The 28 bytes are the file header's 12 and two chunk headers of 8. The binary block needs
        // no padding here, as AddView leaves it at a multiple of four.
        stream << quint32{2} << static_cast<quint32>(28 + text.size() + _binary.size());
        for (const auto& [type, content] : {std::pair{"JSON", text}, std::pair{"BIN\0", _binary}}) {
            stream << static_cast<quint32>(content.size());
            stream.writeRawData(type, 4);
            stream.writeRawData(content.data(), static_cast<int>(content.size()));
        }
        return file;
    }

private:
    /// Appends to a top-level list, and answers the index.
    size_t Add(const char* list, Json entry) {
        _json[list].push_back(std::move(entry));
        return _json[list].size() - 1;
    }

    size_t AddView(QByteArrayView bytes) {
        const qsizetype offset = _binary.size();
        // Padding keeps the next view's offset a multiple of four, as floats and indices need. A
        // picture of 10 bytes is followed by two zeros, and the next view starts at 12; the view's
        // own length stays 10.
        _binary.append(bytes).append(-bytes.size() & 3, '\0');
        return Add("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    // Children are added before their parent, whose entry needs their indices. No transform is
    // written, so the pieces must already stand where they belong in the room.
    Json AddNodes(std::span<const RoomNode> nodes) {
        Json indices = Json::array();
        for (const RoomNode& node : nodes) {
            Json primitives;
            for (const Model::Piece& piece : node.Content.Pieces) primitives.push_back(Primitive(piece));
            Json entry{{"name", node.Name}, {"mesh", Add("meshes", {{"primitives", primitives}})}};
            if (!node.Children.empty()) entry["children"] = AddNodes(node.Children);
            indices.push_back(Add("nodes", entry));
        }
        return indices;
    }

    Json Primitive(const Model::Piece& piece) {
        const Shape shape = InGltfTerms(piece);
        Json primitive{{"material", MaterialOf(*piece.Look)}};
        size_t points = shape.Positions.size();
        size_t indices = shape.Indices.size();
        // Must run before the accessors are made, because it replaces both counts with what the
        // encoder kept.
        if (_compress) primitive["extensions"][DracoExtension] = Compress(shape, points, indices);

        const auto accessor = [&](const char* type, int components, size_t count, QByteArrayView bytes) {
            Json entry{{"type", type}, {"componentType", components}, {"count", count}};
            // Under compression the accessor still gives type and count, but its data comes from
            // the extension's view.
            if (!_compress) entry["bufferView"] = AddView(bytes);
            return Add("accessors", entry);
        };
        const size_t positions = accessor("VEC3", FloatComponents, points, BytesOf(shape.Positions));
        const Bounds box = Bounds::Around(shape.Positions);
        // glTF demands these bounds for positions. They are taken from the converted shape, so
        // they have the mirrored z too.
        _json["accessors"][positions].update({{"min", ToJson(box.Min)}, {"max", ToJson(box.Max)}});
        primitive["attributes"] = {{"POSITION", positions},
                                   {"NORMAL", accessor("VEC3", FloatComponents, points, BytesOf(shape.Normals))},
                                   {"TEXCOORD_0", accessor("VEC2", FloatComponents, points, BytesOf(shape.Uvs))}};
        primitive["indices"] = accessor("SCALAR", UnsignedIntComponents, indices, BytesOf(shape.Indices));
        return primitive;
    }

    /// The extension's object. The encoder drops unused points, so it also says how many points and indices are left.
    Json Compress(const Shape& shape, size_t& points, size_t& indices) {
        using Attribute = draco::GeometryAttribute;
        draco::Mesh mesh;
        mesh.set_num_points(shape.Positions.size());
        // The extension uses these ids to tell which attribute in the compressed data is which.
        const Json attributes{{"POSITION", AddAttribute(mesh, Attribute::POSITION, shape.Positions)},
                              {"NORMAL", AddAttribute(mesh, Attribute::NORMAL, shape.Normals)},
                              {"TEXCOORD_0", AddAttribute(mesh, Attribute::TEX_COORD, shape.Uvs)}};
        const auto point = [&](size_t i) { return draco::PointIndex(shape.Indices[i]); };
        for (size_t i = 0; i < shape.Indices.size(); i += 3) mesh.AddFace({point(i), point(i + 1), point(i + 2)});

        draco::Encoder encoder;
        // Bits for each component. Positions get 65535 steps across the mesh's largest side, about
        // 0.05 mm for a mesh 3 m long; directions make do with fewer.
        encoder.SetAttributeQuantization(Attribute::POSITION, 16);
        encoder.SetAttributeQuantization(Attribute::NORMAL, 10);
        encoder.SetAttributeQuantization(Attribute::TEX_COORD, 14);
        // Without this, set before encoding, the encoder would not count the points and faces that
        // are read back below.
        encoder.SetTrackEncodedProperties(true);
        draco::EncoderBuffer buffer;
        if (const draco::Status status = encoder.EncodeMeshToBuffer(mesh, &buffer); !status.ok()) {
            throw Error(QString("A room's mesh could not be compressed: ") + status.error_msg());
        }
        points = encoder.num_encoded_points();
        indices = encoder.num_encoded_faces() * 3;
        return {{"bufferView", AddView(BytesOf(*buffer.buffer()))}, {"attributes", attributes}};
    }

    // One material for each Finish object, known by its address and not its content: two equal
    // finishes at different addresses give two materials. The finishes must stay where they are
    // while the document is built.
    size_t MaterialOf(const Finish& finish) {
        if (const auto known = _materials.find(&finish); known != _materials.end()) return known->second;

        const Vec3 colour = LinearColour(finish.Colour);
        // A glowing finish gets a black base and sends out its colour instead, so the room's light
        // does not add to it.
        const Vec3 base = finish.Glows ? Vec3(0) : colour;
        Json surface{{"baseColorFactor", {base.r, base.g, base.b, 1 - finish.Transparency}},
                     {"metallicFactor", finish.IsMetal ? 1 : 0},
                     {"roughnessFactor", 1 - finish.Glossiness}};
        if (finish.Picture) {
            const size_t image = Add(
                "images", {{"mimeType", "image/jpeg"}, {"bufferView", AddView(JpegBytes(finish.Picture->Image()))}});
            surface["baseColorTexture"]["index"] = Add("textures", {{"source", image}, {"sampler", 0}});
        }
        Json material{{"name", finish.Name}, {"pbrMetallicRoughness", surface}};
        if (finish.Glows) material["emissiveFactor"] = ToJson(colour);
        // Alpha has no effect in glTF's default opaque mode, so a transparency of 0.7, written as
        // an alpha of 0.3, needs this.
        if (finish.Transparency > 0) material["alphaMode"] = "BLEND";
        return _materials[&finish] = Add("materials", material);
    }

    bool _compress;
    Json _json;
    QByteArray _binary;
    std::map<const Finish*, size_t> _materials;
};

}  // namespace

QByteArray WriteGlb(std::span<const RoomNode> nodes, bool compress) {
    Document document(compress);
    document.AddScene(nodes);
    return document.Pack();
}

}  // namespace kavrel::demo
