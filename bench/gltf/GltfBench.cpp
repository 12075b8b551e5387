/*
 * Compares a full import of a large Draco-compressed room with the bare decoding of its meshes and
 * images, which sets the floor for the import. Both work on the same room, which is grown from a
 * demo scene and built once.
 */
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <draco/compression/decode.h>

#include "demo/rooms/ProjectCatalogue.h"
#include "engine/gltf/GltfModel.h"
#include "platform/Images.h"
#include "platform/ParseJson.h"
#include "support/GlbBuilder.h"

namespace kavrel {
namespace {

constexpr auto Draco = "KHR_draco_mesh_compression";

/// The demo's compressed room with its meshes repeated, each with bytes of its own, until the file has 10 MB.
test::GlbBuilder MakeLargeRoom() {
    const QByteArray file = demo::ProjectCatalogue().Scene("102").value_or(QByteArray());
    // A GLB file has a 12-byte header, then the JSON chunk's length and type, so the JSON starts
    // at byte 20. The binary chunk's own 8-byte header follows it: with 1,000 bytes of JSON, the
    // binary data starts at 1,028.
    const qsizetype jsonSize = qFromLittleEndian<quint32>(file.constData() + 12);
    test::GlbBuilder room{ParseJson(file.mid(20, jsonSize)), file.mid(28 + jsonSize)};
    // A copy, because the loop adds to the room's own list of meshes while going through this one.
    const Json meshes = room.Root["meshes"];
    while (room.Binary.size() < 10'000'000) {
        for (Json mesh : meshes) {
            for (Json& primitive : mesh["primitives"]) {
                Json& index = primitive["extensions"][Draco]["bufferView"];
                // Copied before AddView adds to the list it comes from, which could move the
                // entries.
                const Json view = room.Root["bufferViews"][index.get<std::size_t>()];
                index = room.AddView(room.Binary.mid(view["byteOffset"], view["byteLength"]));
            }
            const std::size_t node = room.Add("nodes", {{"mesh", room.Add("meshes", mesh)}});
            room.Root["scenes"][0]["nodes"].push_back(node);
        }
    }
    return room;
}

const test::GlbBuilder& LargeRoom() {
    static const test::GlbBuilder room = MakeLargeRoom();
    return room;
}

/// Goal: no more than 1.5 times `DecodeMeshesAndImagesOnly`.
void ImportLargeDracoRoom(benchmark::State& state) {
    const QByteArray file = LargeRoom().Pack();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(GltfModel::Import(file));
}
BENCHMARK(ImportLargeDracoRoom)->Unit(benchmark::kMillisecond);

void DecodeMeshesAndImagesOnly(benchmark::State& state) {
    const auto& [root, binary] = LargeRoom();
    const auto bytesOf = [&](const Json& owner) {
        const Json& view = root["bufferViews"][owner["bufferView"].get<std::size_t>()];
        // Refers to the room's bytes without copying them, which holds because the room is static.
        return QByteArray::fromRawData(binary.constData() + view["byteOffset"].get<qsizetype>(), view["byteLength"]);
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (const Json& image : root["images"]) benchmark::DoNotOptimize(Images::Decode(bytesOf(image)));
        for (const Json& mesh : root["meshes"]) {
            for (const Json& primitive : mesh["primitives"]) {
                const QByteArray bytes = bytesOf(primitive["extensions"][Draco]);
                draco::DecoderBuffer buffer;
                buffer.Init(bytes.constData(), bytes.size());
                benchmark::DoNotOptimize(draco::Decoder().DecodeMeshFromBuffer(&buffer).ok());
            }
        }
    }
}
BENCHMARK(DecodeMeshesAndImagesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel
