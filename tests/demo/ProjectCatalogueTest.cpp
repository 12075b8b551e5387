/*
 * Loads each demo room's scene file, undoes the file's mirroring and compares the geometry with
 * the room's JSON description and its printed plan. ImportedRoom parses the binary container once
 * and keeps flat lists of triangle corners by node name, which the tests measure through boxes and
 * cross products. The parameterised tests run for each project id, and a last one pins the
 * measures of the first room.
 */
#include <algorithm>
#include <map>

#include <QtEndian>

#include <draco/compression/decode.h>
#include <gmock/gmock.h>

#include "demo/rooms/ProjectCatalogue.h"
#include "platform/Errors.h"
#include "platform/Images.h"
#include "platform/Json.h"
#include "support/Matchers.h"

namespace kavrel::demo {
namespace {

using test::Near;

/// A room's scene file as the plan mode sees it: x negated, and so the winding reversed.
class ImportedRoom {
public:
    explicit ImportedRoom(const QByteArray& file) {
        // The JSON chunk's length stands at byte 12 and its text starts at byte 20. The binary
        // chunk's own 8-byte header follows the text, so its data starts at 28 + textSize.
        const auto textSize = qFromLittleEndian<quint32>(file.data() + 12);
        EXPECT_TRUE(file.startsWith("glTF"));
        EXPECT_EQ(qFromLittleEndian<quint32>(file.data() + 8), file.size());
        Document = Json::parse(file.mid(20, textSize).toStdString());
        _binary = file.mid(28 + textSize);
        for (const Json& node : Document.at("nodes")) {
            // Only the mesh of a node is read and not a transform, so the corners have to be in
            // room coordinates already. Nodes of the same name would share one list.
            std::vector<Vec3>& corners = Triangles[node.at("name")];
            for (const Json& primitive : Entry("meshes", node.at("mesh")).at("primitives")) {
                for (const Vec3 corner : primitive.contains("extensions") ? Decode(primitive) : Read(primitive)) {
                    corners.emplace_back(-corner.x, corner.y, corner.z);
                }
            }
            // Negating x turns each triangle inside out; swapping two of its corners makes its
            // cross product point out of the front again.
            for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
        }
    }

    Bounds BoxOf(const std::string& node) const { return Bounds::Around(Triangles.at(node)); }

    // The user can be an accessor, an image or a Draco extension, since each names its bufferView.
    // The offset must be written out even when it is 0, because at throws on a missing key.
    QByteArray View(const Json& user) const {
        const Json& view = Entry("bufferViews", user.at("bufferView"));
        return _binary.mid(view.at("byteOffset"), view.at("byteLength"));
    }

    Json Document;
    /// Three corners for each, by node name.
    std::map<std::string, std::vector<Vec3>> Triangles;

private:
    const Json& Entry(const char* list, const Json& index) const { return Document.at(list).at(index.get<size_t>()); }

    // Expects 32-bit indices and tightly packed points of three floats: index 2 reads bytes 24 to
    // 35. An offset in the accessor itself is not read, so its data must begin with the view.
    std::vector<Vec3> Read(const Json& primitive) const {
        const QByteArray points = View(Entry("accessors", primitive.at("attributes").at("POSITION")));
        const QByteArray indices = View(Entry("accessors", primitive.at("indices")));
        std::vector<Vec3> corners;
        for (qsizetype at = 0; at < indices.size(); at += 4) {
            const qsizetype index = qFromLittleEndian<quint32>(indices.data() + at);
            qFromLittleEndian<float>(points.sliced(index * 12, 12).constData(), 3, &corners.emplace_back());
        }
        return corners;
    }

    std::vector<Vec3> Decode(const Json& primitive) const {
        const Json& extension = primitive.at("extensions").at("KHR_draco_mesh_compression");
        const QByteArray bytes = View(extension);
        draco::DecoderBuffer buffer;
        buffer.Init(bytes.data(), bytes.size());
        const std::unique_ptr<draco::Mesh> mesh = draco::Decoder().DecodeMeshFromBuffer(&buffer).value();
        if (!mesh) throw FormatError("A mesh does not decode.");
        // The accessors of a compressed primitive still state the counts, which must agree with
        // what the decoder produces.
        EXPECT_EQ(Entry("accessors", primitive.at("attributes").at("POSITION")).at("count"), mesh->num_points());
        EXPECT_EQ(Entry("accessors", primitive.at("indices")).at("count"), mesh->num_faces() * 3);

        // The extension gives Draco's unique id of the attribute, which need not be its index in
        // the mesh.
        const auto* positions = mesh->GetAttributeByUniqueId(extension.at("attributes").at("POSITION"));
        std::vector<Vec3> corners;
        for (draco::FaceIndex face(0); face < mesh->num_faces(); ++face) {
            // Several points may share one stored position, so the value is looked up through the
            // attribute's mapping.
            for (const auto point : mesh->face(face)) positions->GetMappedValue(point, &corners.emplace_back());
        }
        return corners;
    }

    QByteArray _binary;
};

Vec3 ToVec3(const Json& json) {
    return {json.at("X").get<float>(), json.at("Y").get<float>(), json.at("Z").get<float>()};
}

class ProjectRoomTest : public testing::TestWithParam<const char*> {
protected:
    ProjectCatalogue Catalogue;
    // Its initialiser uses Catalogue, which therefore has to be declared first. An unknown id
    // makes value throw and the test fail.
    const ImportedRoom Room{Catalogue.Scene(GetParam()).value()};
};

TEST_P(ProjectRoomTest, TheDescriptionFitsTheScene) {
    const Json description = Json::parse(Catalogue.RoomDescription(GetParam()).value().toStdString());
    // The description is in millimetres, with x of the opposite sign: (-2000, 0, 1500) becomes (2,
    // 0, 1.5).
    const Vec3 centre = ToVec3(description.at("RoomCentroid")) / Vec3(-1000, 1000, 1000);
    EXPECT_THAT(Room.BoxOf("Floor").Center(), Near(centre, 0.001F));
    EXPECT_NEAR(Room.BoxOf(description.at("CeilingName")).Min.y * 1000, description.at("CeilingHeight"), 1);

    const auto expectNodes = [&](const Json& names) {
        // A single JSON string iterates as one element, so this takes one name as well as a list
        // of names.
        for (const Json& name : names) EXPECT_TRUE(Room.Triangles.contains(name)) << name;
    };
    const auto expectFacesTheRoom = [&](const Json& element, const char* faceKey) {
        SCOPED_TRACE(element.dump());
        expectNodes(element.at("Name"));
        // Unlike the centroid, the normal is compared as written, without a change of sign.
        const Vec3 normal = ToVec3(element.at("Normal"));
        const std::vector<Vec3>& face = Room.Triangles.at(element.at(faceKey));
        for (size_t i = 0; i < face.size(); i += 3) {
            EXPECT_THAT(glm::normalize(glm::cross(face[i + 1] - face[i], face[i + 2] - face[i])), Near(normal, 0.01F));
        }
        // The way from the face to the room's centre must run along the normal, so the face looks
        // inwards.
        EXPECT_GT(glm::dot(centre - face.at(0), normal), 0);
    };
    expectNodes(description.at("CeilingConnectedObjects"));
    EXPECT_EQ(description.at("WallInfos").size(), 4U);
    for (const Json& wall : description.at("WallInfos")) {
        expectFacesTheRoom(wall, "FrontFaceName");
        expectNodes(wall.at("WallConnectedObjects"));
    }
    for (const Json& bevel : description.at("RoofBevelInfos")) expectFacesTheRoom(bevel, "TopFaceName");

    size_t corners = 0;
    for (const auto& [name, triangles] : Room.Triangles) corners += triangles.size();
    EXPECT_LT(corners / 3, 35000U);
    for (const Json& image : Room.Document.at("images")) EXPECT_NO_THROW(Images::Decode(Room.View(image)));
}

TEST_P(ProjectRoomTest, StandsOnItsPrintedPlan) {
    const Project& project = *Catalogue.Find(GetParam());
    const QImage plan = Images::Decode(Catalogue.PlanJpeg(GetParam()).value());
    // The plan view turns the scene by half, scales it to centimetres and moves it by the paper offset.
    const auto greyUnder = [&](Vec3 point) {
        // Scale is printed centimetres per metre and PrintWidth is in metres. A plan 3000 pixels
        // wide on a print of 0.3 m would have 3000 / 30 = 100 pixels per centimetre.
        const Vec3 turned = YawRotation(180) * point * project.Scale;
        const float pixelsPerCentimetre = static_cast<float>(plan.width()) / (project.PrintWidth * 100);
        const glm::ivec2 pixel((project.PaperOffset + Vec2(turned.x, turned.z)) * pixelsPerCentimetre);
        // Picture rows count downwards, so the plan's second coordinate is subtracted.
        return qGray(plan.pixel(plan.width() / 2 + pixel.x, plan.height() / 2 - pixel.y));
    };

    const Bounds floor = Room.BoxOf("Floor");
    // The signs pick the four floor corners. Moving 2 cm against them lands on the light floor,
    // and 2 cm along them in the dark wall.
    for (const Vec3 side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
        const Vec3 corner = floor.Center() + floor.Extents() * side;
        EXPECT_GT(greyUnder(corner - side * 0.02F), 200) << "inside the room";
        EXPECT_LT(greyUnder(corner + side * 0.02F), 80) << "in the wall";
    }
    // Each opening is a gap in its own wall and not in the opposite one, so the room is neither mirrored nor turned.
    const Vec3 door = Room.BoxOf("Door").Center();
    const Vec3 window = Room.BoxOf("Window").Center() + Vec3(0, 0, 0.2F);
    EXPECT_GT(greyUnder(door), 200);
    // Reflects the door across the room's centre: with the centre at 1.5 and a door at 0, the
    // point tested is at 2 * 1.5 - 0 = 3.
    EXPECT_LT(greyUnder({door.x + 0.1F, 0, 2 * floor.Center().z - door.z}), 120);
    EXPECT_LT(greyUnder({2 * floor.Center().x - window.x, 0, window.z}), 120);
}

INSTANTIATE_TEST_SUITE_P(EveryProject, ProjectRoomTest, testing::Values("101", "102", "103"));

TEST(ProjectCatalogueTest, TheFirstRoomIsFourMetresByThreeAndSixteenCentimetresOnItsPrint) {
    const ProjectCatalogue catalogue;
    const Project& first = catalogue.Projects().front();
    const ImportedRoom room(catalogue.Scene(first.Id).value());
    EXPECT_THAT(room.BoxOf("Floor").Size(), Near(Vec3(4, 0, 3)));
    EXPECT_NEAR(room.BoxOf("Wall North").Size().x * first.Scale, 16, 1e-3);
    EXPECT_FALSE(first.StartsInOneToOneMode);
    // Only a whole id finds a room; the beginning of "101" is not enough.
    EXPECT_FALSE(catalogue.Scene("1"));
}

}  // namespace
}  // namespace kavrel::demo
