/*
 * Builds small glTF files in memory, imports them and checks the geometry, node placement,
 * materials, Draco meshes and refusals that result. A test usually starts from Triangle(), edits
 * its JSON through Root or FirstPrimitive(), and hands the bytes of Pack() to GltfModel::Import().
 * Edits must come before Pack(), as the importer sees nothing but those bytes. The expected values
 * rest on one convention: the import negates x, swaps two corners of each triangle to make up for
 * it, and turns a texture's v into 1 - v.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "demo/ImageBytes.h"
#include "demo/rooms/ProjectCatalogue.h"
#include "engine/Engine.h"
#include "engine/gltf/GltfModel.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shaders.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/GlbBuilder.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Faces +z.
GlbBuilder Triangle() {
    GlbBuilder glb;
    glb.AddPolygon("Triangle", {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    return glb;
}

// The reference points into Root, so writing through it edits the file that Pack() will produce.
// It is fetched anew at each use, because growing the "primitives" array can move its elements and
// leave an older reference dangling.
Json& FirstPrimitive(GlbBuilder& glb) {
    return glb.Root["meshes"][0]["primitives"][0];
}

// The result belongs to the model's mesh, so callers keep the model in a variable while they read
// it. at() makes a model without nodes or primitives throw here rather than read out of bounds.
const MeshData& FirstMesh(const GltfModel& model) {
    return model.Nodes.at(0).Primitives.at(0).Shape->Data();
}

QImage Picture(QColor color) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(GltfModel, MirrorsXAndKeepsFacesFacingOutwards) {
    for (const int mode : {4, 5, 6}) {
        // All three describe the same square in the plane x = 0: as separate triangles, as a strip
        // and as a fan. A strip's second triangle winds the other way by definition, so its points
        // 1, 2, 3 have to be read as 1, 3, 2 to face +x too.
        const std::vector<Vec3> list{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
        const std::vector<Vec3> strip{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};
        const std::vector<Vec3> fan{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
        GlbBuilder glb;
        glb.AddPolygon("Faces +x", mode == 4 ? list : mode == 5 ? strip : fan);
        FirstPrimitive(glb)["mode"] = mode;
        const GltfModel model = GltfModel::Import(glb.Pack());
        EXPECT_EQ(FirstMesh(model).Indices.size(), 6) << mode;
        // The points have x = 0, so mirroring does not move them and only the normals show whether
        // the winding was reversed. There are six normals even where the strip and the fan supply
        // four points, so the two triangles share no vertices.
        EXPECT_THAT(FirstMesh(model).Normals, testing::AllOf(testing::SizeIs(6), Each(Near(Vec3(-1, 0, 0))))) << mode;
    }
}

TEST(GltfModel, ReadsInterleavedNormalizedAndSparseAccessors) {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        std::uint16_t U, V;
    };
    GlbBuilder glb = Triangle();
    const auto view = glb.AddValues<Vertex>(
        {{{1, 0, 0}, {1, 0, 0}, 0, 0}, {{2, 0, 0}, {0, 1, 0}, 65535, 0}, {{3, 1, 0}, {0, 0, 1}, 0, 65535}});
    // One vertex takes 12 + 12 + 2 + 2 = 28 bytes. Without the stride, an accessor would take its
    // elements to be packed tightly and read the normal of the first vertex as the second
    // position.
    glb.Root["bufferViews"][view]["byteStride"] = sizeof(Vertex);
    // Describes three elements that start `offset` bytes into the view `from`. Only the 16-bit
    // texture coordinates are marked as normalized, which maps 65535 to 1; positions, normals and
    // indices are taken as they are.
    const auto accessor = [&](std::size_t from, const char* type, int component, int offset) {
        return glb.Add("accessors", {{"bufferView", from},
                                     {"byteOffset", offset},
                                     {"type", type},
                                     {"componentType", component},
                                     {"count", 3},
                                     {"normalized", component == 5123}});
    };
    const auto positions = accessor(view, "VEC3", 5126, 0);
    // Replaces one element of the positions: the index view holds 1, so the second position (2, 0,
    // 0) becomes (7, 8, 9), and (-7, 8, 9) after mirroring.
    const Json sparse{{"count", 1},
                      {"indices", {{"bufferView", glb.AddValues<std::uint8_t>({1})}, {"componentType", 5121}}},
                      {"values", {{"bufferView", glb.AddValues<Vec3>({{7, 8, 9}})}}}};
    glb.Root["accessors"][positions]["sparse"] = sparse;
    const Json attributes{{"POSITION", positions},
                          {"NORMAL", accessor(view, "VEC3", 5126, 12)},
                          {"TEXCOORD_0", accessor(view, "VEC2", 5123, 24)}};
    const auto indices = accessor(glb.AddValues<std::uint8_t>({2, 0, 1}), "SCALAR", 5121, 0);
    FirstPrimitive(glb) = {{"attributes", attributes}, {"indices", indices}};

    const GltfModel model = GltfModel::Import(glb.Pack());
    EXPECT_THAT(FirstMesh(model).Vertices, ElementsAre(Vec3(-1, 0, 0), Vec3(-7, 8, 9), Vec3(-3, 1, 0)));
    EXPECT_THAT(FirstMesh(model).Normals, ElementsAre(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)));
    // The stored v values 0, 0 and 65535 are 0, 0 and 1 once normalized, and come out as 1, 1 and
    // 0 because v is flipped.
    EXPECT_THAT(FirstMesh(model).Uvs, ElementsAre(Vec2(0, 1), Vec2(1, 1), Vec2(0, 0)));
    // The file says 2, 0, 1. Swapping the last two corners gives 2, 1, 0, while the vertices
    // themselves stay in file order.
    EXPECT_THAT(FirstMesh(model).Indices, ElementsAre(2, 1, 0));
}

TEST(GltfModel, PlacesTheDefaultScenesNodesByMatrixOrByParts) {
    GlbBuilder glb = Triangle();
    const double half = std::numbers::sqrt2 / 2;
    // The explicit copy is complete before the array grows. The mesh then has two equal
    // primitives, which is why two renderers are expected below.
    glb.Root["meshes"][0]["primitives"].push_back(Json(FirstPrimitive(glb)));
    // Node 0 is the triangle's own, so this one is node 1 and its child 2 is the node added next.
    // The rotation is a quaternion in x, y, z, w order: half the square root of two in y and w
    // makes a quarter turn about y.
    glb.Add("nodes", {{"name", "Parts"},
                      {"children", {2}},
                      {"translation", {10, 0, 0}},
                      {"rotation", {0, half, 0, half}},
                      {"scale", {2, 2, 2}}});
    // Mirrors z, turns a quarter about z and lifts by 3.
    glb.Add("nodes", {{"name", "Matrix"}, {"mesh", 0}, {"matrix", {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -1, 0, 0, 3, 0, 1}}});
    // The new scene lists only node 1 and is made the default, so the triangle's original node
    // must not be instantiated.
    glb.Root["scene"] = glb.Add("scenes", {{"nodes", {1}}});

    Clock clock;
    Engine engine(clock);
    SceneObject& root = engine.PersistentScene().CreateObject("Root");
    // The imported model is a temporary that is gone after this statement, so the objects under
    // `root` must not depend on it for the checks that follow.
    GltfModel::Import(glb.Pack()).Instantiate(root);

    EXPECT_FALSE(root.Find("Triangle"));
    SceneObject* node = root.Find("Matrix");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetComponentsInChildren<MeshRenderer>(Inactive::Skip).size(), 2);
    // In the file, (1, 2, 5) becomes (-2, 4, -5), then (-4, 8, -10), (-10, 8, 4) and (0, 8, 4).
    EXPECT_THAT(node->TransformPoint({-1, 2, 5}), Near(Vec3(0, 8, 4)));
    // The node's origin goes through the same steps: the matrix lifts it to (0, 3, 0), the
    // parent's scale makes that (0, 6, 0), the turn about y leaves it, the translation gives (10,
    // 6, 0) and mirroring (-10, 6, 0).
    EXPECT_THAT(node->Position(), Near(Vec3(-10, 6, 0)));
}

TEST(GltfModel, ReadsMaterialsWithTheirEmbeddedImagesOnly) {
    using namespace Shaders;
    const TempPaths paths;
    // The picture really exists and is valid, so if the importer followed the path in the third
    // image, a texture would appear on the second material. Its absence there shows that paths are
    // not followed.
    Files::Write(paths.TemporaryCache + "/private.png", demo::PngBytes(Picture(Qt::green)));
    GlbBuilder glb = Triangle();
    glb.Add("images", {{"mimeType", "image/jpeg"}, {"bufferView", glb.AddView(demo::JpegBytes(Picture(Qt::red)))}});
    glb.Add("images", {{"uri", QString("data:image/png;base64," + demo::PngBytes(Picture(Qt::blue)).toBase64())}});
    glb.Add("images", {{"uri", QString(paths.TemporaryCache + "/private.png")}});
    // update() replaces whole top-level members and leaves those it does not name, so the three
    // images added above stay and are reached through the "source" numbers.
    glb.Root.update(Json::parse(R"({
        "samplers": [{"wrapS": 33071}],
        "textures": [{"source": 0, "sampler": 0}, {"source": 1}, {"source": 2}],
        "materials": [
            {"alphaMode": "MASK", "alphaCutoff": 0.25, "doubleSided": true, "normalTexture": {"index": 1},
             "pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 0, 0.5], "roughnessFactor": 0.25,
                "baseColorTexture": {"index": 0}}},
            {"alphaMode": "BLEND", "emissiveFactor": [1, 0, 0], "pbrMetallicRoughness": {"baseColorTexture": {"index": 2}}}
        ]})"));
    glb.Root["meshes"][0]["primitives"].push_back(Json(FirstPrimitive(glb)));
    // The first primitive gets the cut-out material and its copy the blended one.
    for (const int i : {0, 1}) glb.Root["meshes"][0]["primitives"][i]["material"] = i;

    const GltfModel model = GltfModel::Import(glb.Pack());
    const Material& cut = *model.Nodes[0].Primitives.at(0).Look;
    // The file holds linear colours and the material sRGB ones: linear 0.214 is about 0.5 in sRGB.
    // Alpha is not converted and stays exactly 0.5.
    EXPECT_NEAR(cut.MainColor().r, 0.5, 0.01);
    EXPECT_EQ(cut.MainColor().a, 0.5);
    // Glossiness is the reverse of roughness: 1 - 0.25 = 0.75. The metallic factor is not given,
    // and its default in glTF is 1.
    EXPECT_EQ(cut.GetFloat(Property::Glossiness), 0.75);
    EXPECT_EQ(cut.GetFloat(Property::Metallic), 1);
    EXPECT_TRUE(cut.IsKeywordEnabled(Keyword::AlphaTest));
    EXPECT_EQ(cut.GetFloat(Property::Cutoff), 0.25);
    EXPECT_EQ(cut.GetFloat(Property::DoubleSided), 1);
    // JPEG is lossy, so the red is only required to be close to 255. The PNG below is lossless and
    // has to match exactly.
    EXPECT_GT(cut.MainTexture()->Image().pixelColor(0, 0).red(), 240);
    EXPECT_EQ(cut.MainTexture()->Wrap, Texture::WrapMode::Clamp);
    EXPECT_EQ(cut.GetTexture(Property::BumpMap)->Image().pixelColor(0, 0), Qt::blue);
    // A normal map holds directions rather than colours, so it must not be converted from sRGB.
    EXPECT_EQ(cut.GetTexture(Property::BumpMap)->Space(), Texture::ColorSpace::Linear);

    const Material& glass = *model.Nodes[0].Primitives.at(1).Look;
    EXPECT_TRUE(glass.IsKeywordEnabled(Keyword::AlphaBlend));
    EXPECT_TRUE(glass.IsKeywordEnabled(Keyword::Emission));
    EXPECT_FALSE(glass.MainTexture());
}

TEST(GltfModel, ReadsTheMaterialExtensionsThatExportersWrite) {
    using namespace Shaders;
    // Imports a triangle that has this one material, a red texture 0 and a second set of texture
    // coordinates. The return type is a plain value, so the primitive is copied out before the
    // temporary model goes.
    const auto read = [](const char* material) {
        GlbBuilder glb = Triangle();
        glb.Add("images", {{"mimeType", "image/png"}, {"bufferView", glb.AddView(demo::PngBytes(Picture(Qt::red)))}});
        glb.Add("textures", {{"source", 0}});
        const auto uvs = glb.AddValues<Vec2>({{0, 0}, {1, 0}, {0, 1}});
        const auto accessor =
            glb.Add("accessors", {{"bufferView", uvs}, {"type", "VEC2"}, {"componentType", 5126}, {"count", 3}});
        FirstPrimitive(glb)["attributes"]["TEXCOORD_1"] = accessor;
        const auto look = glb.Add("materials", Json::parse(material));
        FirstPrimitive(glb)["material"] = look;
        // An unknown camera type goes into each of these files, so every case also shows that it
        // does not stop the import.
        glb.Add("cameras", {{"type", "fisheye"}});
        return GltfModel::Import(glb.Pack()).Nodes.at(0).Primitives.at(0);
    };

    const auto old = read(R"({"extensions": {"KHR_materials_pbrSpecularGlossiness": {"glossinessFactor": 0.25,
        "diffuseFactor": [0, 1, 0, 1], "specularFactor": [0, 0, 1], "diffuseTexture": {"index": 0, "texCoord": 1}}}})");
    EXPECT_EQ(old.Look->Shader(), StandardSpecular);
    EXPECT_EQ(old.Look->MainColor().r, 0);
    // The white fallback has a red of 1, so a result of 0 can come only from a specular colour
    // that was really set.
    EXPECT_EQ(old.Look->GetColor(Property::SpecColor, Color::White()).r, 0);
    EXPECT_EQ(old.Look->GetFloat(Property::Glossiness), 0.25);
    EXPECT_TRUE(old.Look->MainTexture());
    // The texture asks for coordinate set 1, so the three coordinates must be taken from
    // TEXCOORD_1.
    EXPECT_EQ(old.Shape->Data().Uvs.size(), 3);

    const auto glass = read(R"({"extensions": {"KHR_materials_transmission": {"transmissionFactor": 1}}})");
    EXPECT_TRUE(glass.Look->IsKeywordEnabled(Keyword::AlphaBlend));
    EXPECT_LT(glass.Look->MainColor().a, 0.25);

    const auto baked = read(
        R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}, "extensions": {"KHR_materials_unlit": {}}})");
    // An unlit surface must not react to light: its main colour is black, and the base texture is
    // shown through emission instead.
    EXPECT_EQ(baked.Look->MainColor().r, 0);
    EXPECT_TRUE(baked.Look->IsKeywordEnabled(Keyword::Emission) && baked.Look->GetTexture(Property::EmissionMap));

    // In the file's terms the corners land at (0.5, 0.25), (0.5, -1.75) and (3.5, 0.25).
    const auto turned = read(R"({"normalTexture": {"index": 0, "extensions": {"KHR_texture_transform":
        {"texCoord": 1, "scale": [2, 3], "rotation": 1.5707963, "offset": [0.5, 0.25]}}}})");
    std::vector<Vec3> corners;
    for (const Vec2 uv : turned.Shape->Data().Uvs) corners.emplace_back(uv, 0);
    // Flipping v turns 0.25 into 0.75 and -1.75 into 2.75. The second and third corners are also
    // swapped, here in the vertex data itself.
    EXPECT_THAT(corners, ElementsAre(Near(Vec3(0.5, 0.75, 0)), Near(Vec3(3.5, 0.75, 0)), Near(Vec3(0.5, 2.75, 0))));

    // Values of the wrong type inside these optional extensions are tolerated, unlike damage to
    // the structure of the file, which is refused in RefusesHostileFiles.
    EXPECT_NO_THROW(read(R"({"extensions": {"KHR_materials_transmission": {"transmissionFactor": "all"},
        "KHR_materials_pbrSpecularGlossiness": {"diffuseTexture": 3, "diffuseFactor": ["a", {}, [], 1]}}})"));
}

TEST(GltfModel, DecodesDraco) {
    const QByteArray file = demo::ProjectCatalogue().Scene("102").value_or(QByteArray());
    // If the catalogue has no such scene, the array is empty and the test stops here.
    ASSERT_TRUE(file.contains("KHR_draco_mesh_compression"));
    const GltfModel model = GltfModel::Import(file);
    const auto floor = std::ranges::find(model.Nodes, "Floor", &GltfModel::Node::Name);
    ASSERT_NE(floor, model.Nodes.end());
    const Mesh& mesh = *floor->Primitives.at(0).Shape;
    // Draco stores rounded coordinates, hence the wider tolerance of 0.01.
    EXPECT_THAT(mesh.GetBounds().Min, Near(Vec3(-3.6F, 0, -3.2F), 0.01F));
    EXPECT_THAT(mesh.Data().Normals, Each(Near(Axis::Up, 0.01F)));
    EXPECT_EQ(mesh.Data().Uvs.size(), mesh.Data().Vertices.size());

    // Each lie is as long as the truth it replaces, so the lengths recorded in the file stay right
    // and only the Draco data is at odds. The lies are an attribute number the mesh lacks, the
    // number that belongs to the texture coordinates, and a spoilt stream signature. replace()
    // respects case, so the lower-case extension name is left alone.
    for (const auto& [truth, lie] :
         {std::pair(R"("POSITION":0,"NORMAL":1,"TEXCOORD_0":2}}})", R"("POSITION":9,"NORMAL":1,"TEXCOORD_0":2}}})"),
          std::pair(R"("POSITION":0,"NORMAL":1,"TEXCOORD_0":2}}})", R"("POSITION":2,"NORMAL":1,"TEXCOORD_0":2}}})"),
          std::pair("DRACO", "DRECK")}) {
        // The file is copied for each round, so the lies do not add up. A truth that did not occur
        // in it would change nothing, and the import would succeed and fail this check.
        EXPECT_THROW(GltfModel::Import(QByteArray(file).replace(truth, lie)), FormatError) << lie;
    }
}

TEST(GltfModel, RefusesHostileFiles) {
    // One change to a good file: the JSON pointer to the spot, the JSON to put there, and a part
    // of the message that must result.
    struct Case {
        const char* Place;
        const char* Value;
        const char* Message;
    };
    // The cases keep bare pointers, so this string needs a name and must outlive them.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The triangle's view is 3 x 12 = 36 bytes long, so 40 bytes, a stride of 16 (2 x 16 + 12 =
    // 44) or a count of 4 (48) just overrun it. The offset 18446744073709551612 is 2^64 - 4:
    // adding 36 in 64 bits wraps to 32, which would look valid. Likewise a count of 2^62 times 12
    // bytes wraps to 0. Such sums have to be checked without overflowing.
    const std::vector<Case> cases{
        {"/buffers/0/uri", R"("/etc/hostname")", "outside the file"},
        {"/buffers/0/byteLength", "4000", "byteLength"},
        {"/bufferViews/0/byteLength", "40", "outside its buffer"},
        {"/bufferViews/0/byteOffset", "18446744073709551612", "outside its buffer"},
        {"/bufferViews/0/buffer", "-1", "no natural number"},
        {"/bufferViews/0/byteStride", "16", "outside its view"},
        {"/accessors/0/count", "4", "outside its view"},
        {"/accessors/0/byteOffset", "18446744073709551612", "outside its view"},
        {"/accessors/0/bufferView", "7", "no buffer view 7"},
        {"/accessors/0/type", R"("VEC2")", "wrong type"},
        {"/accessors/0", R"({"type": "VEC3", "componentType": 5126, "count": 4611686018427387904})", "too large"},
        {"/accessors/0/sparse",
         R"({"count": 1, "values": {"bufferView": 0}, "indices": {"bufferView": 0, "byteOffset": 12, "componentType": 5125}})",
         "outside its accessor"},
        {"/meshes/0/primitives/0/indices", "1", "index outside"},
        {"/meshes/0/primitives/0/material", "3", "no material 3"},
        {"/meshes/0/primitives/0/extensions",
         R"({"KHR_draco_mesh_compression": {"bufferView": 99, "attributes": {"POSITION": 0}}})", "no buffer view 99"},
        {"/nodes/0/children", "[0]", "no tree"},
        {"/nodes/0/children", "[5]", "no node 5"},
        {"/nodes/0/scale", "[1e300, 1, 1]", "placed nowhere"},
        {"/scene", "1", "no scene 1"},
        {"/scenes/0/nodes", "[]", "scene is empty"},
        {"/extensionsRequired", R"(["EXT_meshopt_compression"])", "needs the extension"},
        {"/extras", deep.c_str(), "nested too deeply"},
    };
    for (const Case& bad : cases) {
        GlbBuilder glb = Triangle();
        // The bits of the triangle's numbers, which make huge indices.
        glb.Add("accessors", {{"bufferView", 0}, {"type", "SCALAR"}, {"componentType", 5125}, {"count", 9}});
        // The non-const operator[] creates members that do not exist yet, so a case can add
        // "extras" or "indices" as well as replace a value. A fresh builder for each case keeps
        // the changes apart.
        glb.Root[Json::json_pointer(bad.Place)] = Json::parse(bad.Value);
        // Checking the message as well shows that the file is refused for the reason meant, not
        // for some other damage.
        EXPECT_THAT([&] { GltfModel::Import(glb.Pack()); }, ThrowsMessage<FormatError>(HasSubstr(bad.Message)))
            << bad.Place;
    }

    GlbBuilder chain = Triangle();
    // Each new node has the previous one as its only child and becomes the scene's root. The
    // result is a valid tree 1001 nodes deep whose JSON is not deeply nested, so the depth of the
    // nodes needs a limit of its own.
    for (int i = 0; i < 1000; ++i) chain.Root["scenes"][0]["nodes"][0] = chain.Add("nodes", {{"children", {i}}});
    EXPECT_THROW(GltfModel::Import(chain.Pack()), FormatError);

    const QByteArray whole = Triangle().Pack();
    // Tries each shorter prefix, from no bytes at all to a file that lacks only its last byte.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(GltfModel::Import(whole.first(size)), FormatError) << size;
    }
}

}  // namespace
}  // namespace kavrel::test
