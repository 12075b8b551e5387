/*
 * Reads a binary glTF file into a tinygltf model, after checking and rewriting it. Screen takes
 * the container apart, checks buffers, views and extensions in the JSON, removes what is not
 * imported and packs a new file, which ReadDocument hands to the parser. Broken JSON and parser
 * errors both end in Reject. ViewBytes later relies on the bounds checked here.
 */
#include "engine/gltf/Document.h"

#include <array>
#include <cstdint>

#include <QtEndian>

#include "platform/ParseJson.h"

namespace kavrel::gltf {
namespace {

// The magic word, the version and the total length, four bytes each.
constexpr qsizetype HeaderSize = 12;
// The size of the content and then its type, four bytes each.
constexpr qsizetype ChunkHeaderSize = 8;
constexpr QByteArrayView JsonChunk("JSON", 4);
// The explicit length keeps the zero byte, which is part of the type.
constexpr QByteArrayView BinaryChunk("BIN\0", 4);

// Does no check of its own: the caller must know that four bytes follow the offset.
qsizetype NumberAt(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

void AppendNumber(QByteArray& bytes, qsizetype number) {
    std::array<char, 4> digits{};
    qToLittleEndian(static_cast<quint32>(number), digits.data());
    bytes.append(digits.data(), digits.size());
}

/// Takes the next chunk off `rest` if it is of that type.
QByteArrayView TakeChunk(QByteArrayView& rest, QByteArrayView type) {
    // A missing chunk or one of another type gives an empty view and leaves the rest untouched, so
    // a file without binary data passes. A size beyond the remaining bytes rejects the file.
    if (rest.size() < ChunkHeaderSize || rest.sliced(4, 4) != type) return {};
    const qsizetype size = NumberAt(rest, 0);
    Require(size <= rest.size() - ChunkHeaderSize, "it is cut off");
    const QByteArrayView chunk = rest.sliced(ChunkHeaderSize, size);
    rest = rest.sliced(ChunkHeaderSize + size);
    return chunk;
}

QByteArray Pack(QByteArrayView json, QByteArrayView binary) {
    QByteArray file;
    // Room for both chunk headers and up to three bytes of padding for each chunk.
    file.reserve(HeaderSize + 2 * (ChunkHeaderSize + 3) + json.size() + binary.size());
    file.append("glTF");
    AppendNumber(file, 2);
    AppendNumber(file, 0);  // the length, known at the end
    for (const auto& [type, content] : {std::pair(JsonChunk, json), std::pair(BinaryChunk, binary)}) {
        if (content.isEmpty()) continue;
        // Fills up to a multiple of four: 13 bytes get 3 more, 16 get none. The size written next
        // includes the padding, and the spaces mean nothing at the end of JSON.
        const qsizetype padding = -content.size() & 3;
        AppendNumber(file, content.size() + padding);
        file.append(type).append(content).append(padding, ' ');
    }
    // The header's length field starts at byte 8.
    qToLittleEndian(static_cast<quint32>(file.size()), file.data() + 8);
    return file;
}

std::uint64_t Count(const Json& value) {
    // Checked before the conversion, which would turn -1 into a huge number and cut off fractions.
    Require(value.is_number_unsigned(), "a size or an index is no natural number");
    return value;
}

void CheckBuffers(Json& root) {
    // A missing key or an index out of range throws from at(), and ReadDocument turns that into a
    // rejection.
    const Json& buffers = root.at("buffers");
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const std::string uri = buffers.at(i).value("uri", "");
        // The first buffer may go without a URI, as it then means the binary chunk. Others must
        // carry their data inline, so no other file is opened.
        Require(uri.empty() ? i == 0 : uri.starts_with("data:"), "a buffer lies outside the file");
        Require(Count(buffers.at(i).at("byteLength")) > 0, "a buffer is empty");
    }
    for (const Json& view : root["bufferViews"]) {
        const std::uint64_t size = Count(buffers.at(Count(view.at("buffer"))).at("byteLength"));
        const std::uint64_t offset = Count(view.value("byteOffset", Json(0U)));
        // Compared by subtraction, because offset plus length could overflow. In a buffer of 100
        // bytes, a view at offset 90 may have 10 bytes but not 11.
        Require(offset < size && Count(view.at("byteLength")) <= size - offset, "a view lies outside its buffer");
    }
}

void CheckExtensions(Json& root) {
    // An absent list reads as null, over which the loop does nothing.
    for (const std::string name : root["extensionsRequired"]) {
        // A material or a lamp that is not understood in full still leaves the right shapes.
        if (name != DracoExtension && name != "KHR_mesh_quantization" && name != "KHR_texture_transform" &&
            name != "KHR_lights_punctual" && !name.starts_with("KHR_materials_")) {
            Reject("it needs the extension " + QString::fromStdString(name));
        }
    }
}

/// tinygltf refuses an accessor of indices that has no bytes of its own.
void DropCompressedIndices(Json& root) {
    for (Json& mesh : root["meshes"]) {
        for (Json& primitive : mesh["primitives"]) {
            // Without extensions the default is null, which contains nothing, so ordinary
            // primitives keep their indices.
            if (primitive.value("extensions", Json()).contains(DracoExtension)) primitive.erase("indices");
        }
    }
}

/// The same file in a form that tinygltf can be trusted with.
QByteArray Screen(QByteArrayView file) {
    // The size comes first, since the other tests and the length below read inside the header.
    Require(file.size() >= HeaderSize && file.startsWith("glTF") && NumberAt(file, 4) == 2, "it is no binary glTF 2.0");
    const qsizetype size = NumberAt(file, 8);
    Require(size >= HeaderSize && size <= file.size(), "it is cut off");
    // Bytes after the declared length are ignored.
    QByteArrayView rest = file.first(size).sliced(HeaderSize);
    Json root = ParseJson(TakeChunk(rest, JsonChunk));
    CheckBuffers(root);
    CheckExtensions(root);
    DropCompressedIndices(root);
    // None of these is imported, so a form of them that tinygltf does not know must not fail the file.
    for (const char* unused : {"animations", "cameras", "extensions", "skins"}) root.erase(unused);
    const std::string json = root.dump();
    // TakeChunk has moved past the JSON, so the binary chunk is next in line. Further chunks are
    // dropped.
    return Pack(json, TakeChunk(rest, BinaryChunk));
}

bool KeepImageBytes(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                    int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*context*/) {
    // Keeps the encoded bytes and decodes nothing. An image in a buffer view can be read there
    // through ViewBytes, so only the others need a copy. Returning true lets the file load
    // whatever the image format.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

tinygltf::Model ReadDocument(const QByteArray& file) {
    QByteArray screened;
    try {
        screened = Screen(file);
    } catch (const Json::exception& error) {
        Reject(QString::fromUtf8(error.what()));
    }

    tinygltf::TinyGLTF parser;
    // Must be set before loading, or tinygltf would use its own image handling.
    parser.SetImageLoader(KeepImageBytes, nullptr);
    tinygltf::Model document;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&document, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(screened.constData()),
                                     static_cast<unsigned>(screened.size()))) {
        // The parser's message may be long and end in line breaks, so it is trimmed and cut to 200
        // characters.
        Reject(QString::fromStdString(error).trimmed().left(200));
    }
    return document;
}

// The result points into the document, which must outlive it. The subspan does not check its
// range; CheckBuffers has held each view within its buffer's declared length.
std::span<const unsigned char> ViewBytes(const tinygltf::Model& document, int bufferView) {
    const tinygltf::BufferView& view = At(document.bufferViews, bufferView, "buffer view");
    return std::span(At(document.buffers, view.buffer, "buffer").data).subspan(view.byteOffset, view.byteLength);
}

}  // namespace kavrel::gltf
