/*
 * Follows the sanitary catalogue from the vendors' lists through items, geometry, materials and
 * textures, and checks that the answers fit together. The fixture's helpers parse the protobuf
 * bodies and look up each next part by the ids found in the last one, so a broken reference ends
 * the test in value. Geometry is gathered in millimetres, with the default variations moved onto
 * their sockets. The tests then measure boxes, triangle directions, mounting heights and picture
 * colours.
 */
#include <algorithm>
#include <set>

#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>
#include <gmock/gmock.h>

#include "demo/objects/SanitaryCatalogue.h"
#include "platform/Errors.h"
#include "platform/Images.h"
#include "protocol/MiscExtensions.h"
#include "protocol/ParseMessage.h"
#include "protocol/helpers/ImageEncryption.h"
#include "support/Matchers.h"

namespace kavrel::demo {
namespace {

using namespace MiscExtensions;
using test::Near;
using webprotocol::SaniConnectionPin;
using webprotocol::SaniItem;

/// Reads the catalogue's bodies the way the placement mode does.
class SanitaryCatalogueTest : public testing::Test {
protected:
    std::vector<SaniItem> Items() const {
        std::vector<SaniItem> items;
        for (const char* vendor : {"Lumera", "Ostrane"}) {
            const auto list =
                ParseMessage<webprotocol::SaniObjectsCollection>(Catalogue.List(vendor, "English").value());
            items.insert(items.end(), list.objects().begin(), list.objects().end());
        }
        return items;
    }

    // The brand id in the metadata serves as the vendor name in each further lookup.
    static QString VendorOf(const SaniItem& item) {
        return QString::fromStdString(item.objectdata().metadata().brandid());
    }

    SaniItem Item(const QString& vendor, int id) const {
        return ParseMessage<SaniItem>(Catalogue.Item(vendor, QString::number(id)).value());
    }

    // Gives the item's own meshes only; Points is what adds those of its variations.
    std::vector<webprotocol::SaniGeometryObject> Meshes(const SaniItem& item) const {
        std::vector<webprotocol::SaniGeometryObject> meshes;
        for (const auto& part : item.objectpartgroups()) {
            const auto group = ParseMessage<webprotocol::GeometryGroup>(
                Catalogue.Geometry(VendorOf(item), QString::number(part.id())).value());
            meshes.insert(meshes.end(), group.geometries().begin(), group.geometries().end());
        }
        return meshes;
    }

    // The coordinates lie in three parallel arrays, where one index stands for one vertex.
    static Vec3 Point(const webprotocol::SaniGeometryObject& mesh, int i) {
        return {mesh.coordx().at(i), mesh.coordy().at(i), mesh.coordz().at(i)};
    }

    static Vec3 Pin(const SaniItem& item, SaniConnectionPin::ConnectionPointType type) {
        // Takes the first pin of the type. Without one the index equals the number of pins, which
        // at refuses.
        const auto pin = std::ranges::find(item.pins(), type, &SaniConnectionPin::connectionpointtype);
        return ToVector3(item.pins().at(static_cast<int>(pin - item.pins().begin())).location());
    }

    /// In the item's millimetres, with those of its variation.
    std::vector<Vec3> Points(const SaniItem& item) const {
        std::vector<Vec3> points;
        for (const auto& mesh : Meshes(item)) {
            for (int i = 0; i < mesh.coordx_size(); ++i) points.push_back(Point(mesh, i));
        }
        for (const auto& group : item.variationgroups()) {
            const SaniItem child = Item(VendorOf(item), group.defaultvariationid());
            // Moves the variation so that its pin meets the item's socket. With a socket at (300,
            // 60, 100) and a pin at (20, 0, 0) the offset is (280, 60, 100).
            const Vec3 offset =
                Pin(item, SaniConnectionPin::VARIATION_SOCKET) - Pin(child, SaniConnectionPin::VARIATION_PIN);
            // Points calls itself here, so variations of variations count too. It ends only if no
            // item leads back to itself.
            for (const Vec3 point : Points(child)) points.push_back(point + offset);
        }
        return points;
    }

    SanitaryCatalogue Catalogue;
};

TEST_F(SanitaryCatalogueTest, EveryObjectFillsItsDimensionsAndFacesOutwards) {
    const std::vector<SaniItem> items = Items();
    ASSERT_GE(items.size(), 8U);
    for (const SaniItem& item : items) {
        SCOPED_TRACE(item.objectdata().metadata().ordernumber());
        const Bounds box = Bounds::Around(Points(item));
        // The box must begin at the origin and reach the stated dimensions, each within 1 mm. It
        // includes the variations, which the triangle checks below leave out.
        EXPECT_THAT(box.Min, Near(Vec3(0), 1));
        EXPECT_THAT(box.Max, Near(ToVector3(item.objectdata().dimensions()), 1));

        float volume = 0;
        int triangles = 0;
        int againstTheirNormals = 0;
        for (const auto& mesh : Meshes(item)) {
            ASSERT_EQ(mesh.texcoordx_size(), mesh.coordx_size());
            for (int i = 0; i < mesh.indices_size(); i += 3, ++triangles) {
                const int first = mesh.indices(i);
                const Vec3 a = Point(mesh, first);
                const Vec3 facing =
                    glm::cross(Point(mesh, mesh.indices(i + 1)) - a, Point(mesh, mesh.indices(i + 2)) - a);
                const Vec3 normal(mesh.normalx().at(first), mesh.normaly().at(first), mesh.normalz().at(first));
                // Each term is six times the signed volume between the box centre and the
                // triangle. Over a closed surface the sum is positive when the triangles face
                // outwards, and only that sign is tested.
                volume += glm::dot(a - box.Center(), facing);
                // Compares with the normal of the first corner alone. A triangle without area
                // gives 0 and counts as wrong too.
                if (glm::dot(facing, normal) <= 0) ++againstTheirNormals;
            }
        }
        EXPECT_GT(volume, 0);
        EXPECT_EQ(againstTheirNormals, 0);
        EXPECT_LE(triangles, 8000);
    }
}

TEST_F(SanitaryCatalogueTest, TheBasinHangsWithItsRimAt85CentimetresAndItsTapAtTheBack) {
    const SaniItem basin = Item("Lumera", 1001);
    const auto& data = basin.objectdata();
    // The height of the object's lower edge above the floor. The pivot is a fraction of the
    // object's height: mounted at 850 with a pivot of 1 and a height of 150, the edge would be at
    // 700, and a socket at z 150 would come to 850.
    const float lift = data.mountingheight() - data.mountingpivotlocation() * data.dimensions().z();
    EXPECT_EQ(data.metadata().mountingtype(), webprotocol::SaniMetadata::Wall);
    EXPECT_THAT(Pin(basin, SaniConnectionPin::VARIATION_SOCKET) + Vec3(0, 0, lift), Near(Vec3(300, 60, 850), 1));
}

TEST_F(SanitaryCatalogueTest, EveryMaterialExistsAndItsTexturesNeedTheKey) {
    // The same key has to go into the request and into the decryption.
    const ImageEncryption::Key key{3, 141, 59, 26, 535, 89, 79, 323, 84, 0};
    // Sets, because several parts may share a material or a texture, and each texture need be
    // fetched only once.
    std::set<std::string> presets;
    std::set<std::string> textures;
    for (const SaniItem& item : Items()) {
        for (const auto& part : item.objectpartgroups()) {
            const auto material = ParseMessage<ProtocolMaterial>(
                Catalogue.Material(VendorOf(item), QString::number(part.materialid())).value());
            presets.insert(material.preset());
            textures.insert({material.diffusemap(), material.bumpmap()});
        }
    }
    // The match is exact in both directions: a preset that is new in the catalogue, or no longer
    // used there, fails here.
    EXPECT_THAT(presets,
                testing::UnorderedElementsAre("", "CERAMIC", "CHROME", "MIRROR", "MIRROR_SANI", "LIGHT_EMISSIVE"));

    textures.erase("");
    ASSERT_FALSE(textures.empty());
    for (const std::string& name : textures) {
        QByteArray bytes = Catalogue.Texture(QString::fromStdString(name), key).value();
        // The bytes as delivered must not pass for an image; only decryption turns them into one.
        EXPECT_THROW(Images::Decode(bytes), FormatError);
        EXPECT_FALSE(Images::Decode(ImageEncryption::Decrypt(bytes, key)).isNull());
    }
}

TEST_F(SanitaryCatalogueTest, APreviewShowsItsObjectAtTheSizeAskedFor) {
    const QImage vanity = Images::Decode(Catalogue.Preview("Ostrane", "2001", 64).value());
    ASSERT_EQ(vanity.size(), QSize(64, 64));
    // Red minus blue separates the brown front from the bluish backdrop: a pixel of (180, 140,
    // 100) gives 80, one of (200, 210, 220) gives -20.
    const auto warmth = [&](int x, int y) { return qRed(vanity.pixel(x, y)) - qBlue(vanity.pixel(x, y)); };
    EXPECT_GT(warmth(28, 42), 40) << "the oak front";
    EXPECT_LT(warmth(1, 1), 0) << "the backdrop";
    // A size that makes no sense is raised to 16 pixels and still gets a picture.
    EXPECT_EQ(Images::Decode(Catalogue.Preview("Ostrane", "2001", -5).value()).width(), 16);
}

TEST_F(SanitaryCatalogueTest, AnswersNothingForWhatDoesNotExist) {
    EXPECT_FALSE(Catalogue.List("Nobody", "English"));
    // Item 1001 belongs to the other vendor, so an id counts only together with its vendor.
    EXPECT_FALSE(Catalogue.Item("Ostrane", "1001"));
    // An id that is not a number gives an empty answer like an unknown one, and no exception.
    EXPECT_FALSE(Catalogue.Item("Lumera", "basin"));
    EXPECT_FALSE(Catalogue.Geometry("Lumera", "100199"));
    EXPECT_FALSE(Catalogue.Material("Lumera", "0"));
    EXPECT_FALSE(Catalogue.Material("Lumera", "99"));
    EXPECT_FALSE(Catalogue.Texture("", {}));
    EXPECT_FALSE(Catalogue.Preview("Lumera", "7", 128));
}

}  // namespace
}  // namespace kavrel::demo
