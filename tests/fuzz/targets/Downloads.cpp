/*
 * Takes downloads from bytes to what the app builds of them: textures, sanitary objects, glTF
 * models and whole projects. Documents that are fetched come through Replies in the order of the
 * requests, while those that are read directly are split by Pieces. The targets that build scene
 * objects end in Showroom::Show, so that the result also goes through a frame and the drawing.
 */
#include <cmath>

#include <QtEndian>

#include "catalogue/items/JsonProjectInfo.h"
#include "core/cache/NullCache.h"
#include "engine/gltf/GltfModel.h"
#include "fuzz/targets/Replies.h"
#include "fuzz/targets/Showroom.h"
#include "fuzz/targets/Targets.h"
#include "modes/placement/building/GeometryBuilder.h"
#include "modes/placement/building/MaterialProvider.h"
#include "modes/placement/building/PresetMaterials.h"
#include "modes/placement/download/WebBackendGeometryProvider.h"
#include "modes/plan/building/SceneBuilder.h"
#include "modes/plan/views/RoomWallHideBehavior.h"
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "platform/ParseJson.h"
#include "support/Await.h"

namespace kavrel::test::fuzz {
namespace {

// glTF stores its lengths as little-endian 32-bit numbers on every machine: 300 becomes the bytes
// 2C 01 00 00.
QByteArray FourBytes(qsizetype number) {
    QByteArray bytes(4, 0);
    qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

/// A binary glTF file. Were the lengths part of the input, hardly a change to its JSON would get past them.
QByteArray Pack(const QByteArray& json, const QByteArray& binary) {
    // A chunk's length leaves out its own 8 bytes of length and type, but the file's length counts
    // everything, its 12-byte header included. With 20 bytes of JSON and 8 of buffer the chunks
    // take 28 + 16 = 44 bytes, and the file says 56. The zero after "BIN" is added as a character
    // because a C string would end before it.
    const QByteArray chunks = FourBytes(json.size()) + "JSON" + json + FourBytes(binary.size()) + "BIN" + '\0' + binary;
    return "glTF" + FourBytes(2) + FourBytes(12 + chunks.size()) + chunks;
}

SceneObject& Import(const QByteArray& file, Scene& scene) {
    SceneObject& root = scene.CreateObject("Model");
    GltfModel::Import(file).Instantiate(root);
    return root;
}

}  // namespace

void TileReplies(const QByteArray& input) {
    using namespace ARTile;
    const GeneralSettings general;
    const TressolaItemInfoProvider::Settings platform;
    const KavrelTileRendererTileTextureProvider::Settings renderer;
    NullCache cache;
    Replies http(input);
    TressolaItemInfoProvider items(general, platform, cache, http);
    KavrelTileRendererTileTextureProvider textures(general, renderer, cache, http);

    // The cast is not checked at run time; it rests on this provider giving out TileInfo objects.
    const auto tile = std::static_pointer_cast<const TileInfo>(Await(items.GetItemInfo("code")));
    tile->SearchString();
    const auto descriptor = Await(textures.GetTiledSurfaceInfo(tile, "21", 4));
    const Vec2 size = descriptor.TiledSurfacePhysicalSize;
    // One sum tests for two things: an infinite or NaN size stays so, and a size of zero makes 1 /
    // size infinite. A size of 0.5 gives 0.5 + 2 = 2.5 and passes.
    Require(std::isfinite(size.x + 1 / size.x) && std::isfinite(size.y + 1 / size.y), "a texture has a size");
    Await(textures.GetTexture(*descriptor.TilingDiffuseTextureUrl, Texture::ColorSpace::Linear));
}

void SanitaryObject(const QByteArray& input) {
    using namespace ARPlace;
    static const Localization english(QLocale::c());
    const GeneralSettings general;
    const ARPlaceDirectoryBrowserProvider::Settings settings;
    NullCache cache;
    Replies http(input);
    Showroom showroom;
    AddPresetMaterials(showroom.Room.GetResources());
    const auto provider = std::make_shared<WebBackendGeometryProvider>(general, settings, cache, http);
    const MaterialBuilder materials(std::make_shared<MaterialProvider>(showroom.Room.GetResources()), provider);
    GeometryBuilder builder(showroom.Room, english, materials, provider);

    // The names do not choose the answer, since Replies goes by order and not by address.
    const webprotocol::SaniItem item = Await(provider->GetItem("vendor", "1"));
    showroom.Show(*Await(builder.Build(item, {}, {})));
}

void GltfScene(const QByteArray& input) {
    const QByteArrayList pieces = Pieces(input);
    Showroom showroom;
    // Pieces never gives an empty list, so anything but one piece means at least two. A single
    // piece is a whole file with its own lengths; pieces after the second are ignored.
    showroom.Show(Import(pieces.size() == 1 ? input : Pack(pieces[0], pieces[1]), showroom.Room));
}

void Project(const QByteArray& input) {
    using namespace ARPlan;
    const QByteArrayList pieces = Pieces(input);
    // value() gives an empty array for a piece that is not there, so an input with too few pieces
    // reaches the parsers as empty text instead of being read out of range.
    const Math::Float3 scale = ParseJson(pieces.value(0)).get<JsonProjectInfo>().ProjectScale;
    ARProjectInfo project({}, {}, {});
    project.RoomGeometryBindingInfo = ParseJson(pieces.value(1));

    Showroom showroom;
    const auto [root, geometry, room] =
        SceneBuilder::AssembleScene(project, Import(Pack(pieces.value(2), pieces.value(3)), showroom.Room));
    geometry.SetLocalScale({scale.X, scale.Y, scale.Z});
    // Added before Show, so that the behaviour is in place when the frame runs.
    if (room) root.AddComponent<RoomWallHideBehavior>(showroom.Eye, *room, geometry);
    showroom.Show(root);
}

}  // namespace kavrel::test::fuzz
