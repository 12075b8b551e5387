/*
 * Checks how a catalogue record becomes a material: from its plain values, from a named preset, or
 * with textures laid over either. Build passes the current record to the builder, so a test
 * changes the record step by step and builds again. The last test works on the conversion of a
 * height picture into a normal map by itself.
 */
#include <gmock/gmock.h>

#include "Backend.h"
#include "Records.h"
#include "engine/graphics/Shaders.h"
#include "support/ARTest.h"
#include "support/Await.h"
#include "support/Matchers.h"
#include "support/WireBytes.h"

namespace kavrel::ARPlace {
namespace {

using namespace Shaders;

constexpr Color Red{1, 0, 0, 1};

struct Materials : test::ARTest {
    std::shared_ptr<Material> Build() { return test::Await(builder.BuildMaterial(record)); }

    // Declared before the builder, which is made from it and loads textures through its provider.
    Backend backend;
    MaterialBuilder builder = backend.Materials(scene.GetResources());
    ProtocolMaterial record = Records::Paint();
};

TEST_F(Materials, WithoutAKnownPresetTheRecordsValuesMakeTheMaterial) {
    // Preset names are matched by case: "CERAMIC" is known, this spelling is not.
    record.set_preset("ceramic");
    const auto paint = Build();
    EXPECT_EQ(paint->Shader(), StandardSpecular);
    EXPECT_EQ(paint->GetColor(Property::SpecColor), Color(0.25F, 0.25F, 0.25F, 1));
    EXPECT_FLOAT_EQ(paint->GetFloat(Property::Glossiness), 0.5F);
    EXPECT_EQ(paint->MainColor(), Red);

    // For a metal the same 0.25 is used as metalness instead of a specular colour.
    record.set_ismetal(true);
    const auto metal = Build();
    EXPECT_EQ(metal->Shader(), Standard);
    EXPECT_EQ(metal->GetFloat(Property::Metallic), 0.25F);
    EXPECT_FALSE(metal->IsKeywordEnabled(Keyword::AlphaBlend));

    record.set_transparency(0.4F);
    const auto glass = Build();
    EXPECT_EQ(glass->Name, "TRANSPARENT");
    EXPECT_TRUE(glass->IsKeywordEnabled(Keyword::AlphaBlend));
    EXPECT_EQ(glass->RenderQueue(), 3000);
    // A transparency of 0.4 leaves an alpha of 0.7, not 0.6.
    EXPECT_FLOAT_EQ(glass->MainColor().a, 0.7F);
}

TEST_F(Materials, APresetIsCopiedAndTakesTheColourUnlessItIsAMirrorOrALamp) {
    for (const QString name : {"CERAMIC", "CHROME", "MIRROR", "MIRROR_SANI", "LIGHT_EMISSIVE"}) {
        record.set_preset(name.toStdString());
        const auto built = Build();
        const auto stored = scene.GetResources().LoadMaterial("ARPlace/Materials/" + name);
        // The stored preset must not have turned red, which shows that the colour went to a copy.
        // It also lets the next line tell a painted material from an unpainted one.
        EXPECT_NE(stored->MainColor(), Red);
        // Of these names only the two that begin with C take the record's colour.
        EXPECT_EQ(built->MainColor(), name.startsWith('C') ? Red : stored->MainColor()) << name.toStdString();
        EXPECT_EQ(built->GetFloat(Property::Glossiness), stored->GetFloat(Property::Glossiness));
    }
}

TEST_F(Materials, ATextureReplacesTheColourAndABumpMapServesOnlyWithoutANormalMap) {
    backend.ServeTexture("wood", Qt::yellow);
    backend.ServeTexture("normals", Qt::blue);
    backend.ServeTexture("heights", Qt::gray);
    record.set_diffusemap("wood");
    record.set_normalmap("normals");
    record.set_bumpmap("heights");
    auto material = Build();
    // White leaves the texture untinted; the record's red would colour it.
    EXPECT_EQ(material->MainColor(), Color::White());
    EXPECT_EQ(material->MainTexture()->Image().pixelColor(0, 0), Qt::yellow);
    EXPECT_EQ(material->GetTexture(Property::BumpMap)->Image().pixelColor(0, 0), Qt::blue);
    EXPECT_FALSE(builder.MaterialContainsBumpMap);

    // A name of blanks counts as no normal map, so the bump map gets its turn.
    record.set_normalmap(" ");
    material = Build();
    // Even grey has no slope, so the normal points straight out: 128 in red and green, 255 in
    // blue.
    EXPECT_EQ(material->GetTexture(Property::BumpMap)->Image().pixel(0, 0), qRgba(128, 128, 255, 128));
    EXPECT_TRUE(material->IsKeywordEnabled(Keyword::NormalMap));
    EXPECT_TRUE(builder.MaterialContainsBumpMap);
}

TEST_F(Materials, ARecordWithATextThatIsNotUtf8FindsItsTextureByTheBytesOfItsName) {
    using namespace test::Wire;
    // The diffuse map is read; the reflection map is not.
    backend.Http.Reply(Backend::Url("material", 2), Field("42", "oak\xFF") + Field("5A", "\xFE"));
    record = test::Await(backend.Provider->GetMaterial("Acme", "2"));
    // Served under the raw bytes of the name; a name with its bad byte replaced would lead to
    // another address.
    backend.ServeTexture("oak\xFF", Qt::yellow);
    EXPECT_EQ(Build()->MainTexture()->Image().pixelColor(0, 0), Qt::yellow);
}

TEST(GreyscaleToNormal, NormalsLeanAwayFromAPeakAlsoAcrossTheEdges) {
    QImage heights(4, 4, QImage::Format_RGB32);
    heights.fill(Qt::black);
    // The peak sits in a corner, so two of its neighbours lie across the edges of the picture.
    heights.setPixelColor(0, 0, Qt::white);
    const QImage normals = MaterialBuilder::GreyscaleToNormal(Texture(heights), 0.5F)->Image();

    // A step of 1 at strength 0.5 leans by 0.5, and (0.5 + 1) / 2 * 255 gives 191; the opposite
    // lean gives 64. Alpha repeats green.
    EXPECT_EQ(normals.pixel(1, 0), qRgba(191, 128, 255, 128)) << "right of it";
    EXPECT_EQ(normals.pixel(3, 0), qRgba(64, 128, 255, 128)) << "left of it";
    // Rows count downwards but green points up, so leaning away below the peak gives the low
    // value.
    EXPECT_EQ(normals.pixel(0, 1), qRgba(128, 64, 255, 64)) << "below it";
    EXPECT_EQ(normals.pixel(0, 3), qRgba(128, 191, 255, 191)) << "above it";
}

}  // namespace
}  // namespace kavrel::ARPlace
