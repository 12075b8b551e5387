#include <algorithm>
#include <set>

#include "Studio.h"
#include "engine/render/quick3d/ShaderVariant.h"

namespace kavrel::test {
namespace {

using render::Culling;
using render::ShaderVariant;
using render::Surface;
namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

std::shared_ptr<Texture> TextureOf(Texture::WrapMode wrap, bool mipMaps) {
    auto texture = std::make_shared<Texture>(QImage(16, 16, QImage::Format_RGB32));
    texture->Wrap = wrap;
    texture->HasMipMaps = mipMaps;
    return texture;
}

std::shared_ptr<Material> WithAllMaps(std::shared_ptr<Material> material) {
    for (const QString& map :
         {Property::MainTex, Property::BumpMap, Property::MetallicGlossMap, Property::ParallaxMap}) {
        material->SetTexture(map, TextureOf(Texture::WrapMode::Repeat, true));
    }
    for (const QString& keyword : {Keyword::NormalMap, Keyword::MetallicGlossMap, Keyword::ParallaxMap}) {
        material->EnableKeyword(keyword);
    }
    return material;
}

TEST(WarmUpVariants, EachStandInIsOfItsVariantAndNoneComesTwice) {
    const auto variants = render::CommonVariants();
    for (const ShaderVariant& variant : variants) {
        const Surface surface(*render::StandIn(variant));
        EXPECT_TRUE(ShaderVariant::Of(surface, variant.Cull == Culling::Front) == variant)
            << variant.FragmentShader().toString().toStdString();
    }
    EXPECT_EQ(std::set(variants.begin(), variants.end()).size(), variants.size());
}

// The kinds of material that the scenes make; one of a new kind would be compiled while a scene first shows it.
TEST(WarmUpVariants, CoverTheMaterialsThatTheScenesMake) {
    using Wrap = Texture::WrapMode;
    auto cutout = WithAllMaps(Shaders::MakeStandard(Color::White()));
    cutout->EnableKeyword(Keyword::AlphaTest);
    auto doubleSided = Shaders::MakeStandard(Color::White());
    doubleSided->SetFloat(Property::DoubleSided, 1);
    auto specular = WithAllMaps(std::make_shared<Material>(Shaders::StandardSpecular));
    specular->EnableKeyword(Keyword::Emission);
    specular->SetTexture(Property::EmissionMap, TextureOf(Wrap::Repeat, true));
    auto glazed = Shaders::MakeStandard(Color::White());
    glazed->SetMainTexture(TextureOf(Wrap::Clamp, true));

    const std::shared_ptr<Material> materials[] = {
        Shaders::MakeStandard(Red),
        Shaders::MakeTransparent({1, 1, 1, 0.5F}),
        WithAllMaps(Shaders::MakeStandard(Color::White())),
        WithAllMaps(Shaders::MakeTransparent({1, 1, 1, 0.5F})),
        cutout,
        doubleSided,
        specular,
        glazed,
        Shaders::MakeUnlit(Red),
        Shaders::MakeUnlit(Red, Shaders::Depth::OnTop, TextureOf(Wrap::Clamp, false)),
        Shaders::MakeUnlit(Red, Shaders::Depth::Tested, TextureOf(Wrap::Repeat, true)),
        Shaders::MakeFeatheredPlane(Red, TextureOf(Wrap::Repeat, false)),
        Shaders::MakeShadowReceiver(),
    };
    const auto variants = render::CommonVariants();
    for (const auto& material : materials) {
        const auto variant = ShaderVariant::Of(Surface(*material), false);
        EXPECT_NE(std::ranges::find(variants, variant), variants.end()) << material->Shader().toStdString();
    }
}

using Waiting = Studio;

TEST_F(Waiting, AModelKeepsItsLookUntilItsNewMaterialIsReadyAndANewModelShowsWhenItsIs) {
    MeshRenderer& quad = Add(Primitives::Quad(Vec2(0.2F)), Shaders::MakeUnlit(Red), {0, 0, 2});
    Shoot();
    ASSERT_EQ(Hue(At({0, 0, 2})), "red");

    quad.SetMaterial(Shaders::MakeUnlit(Color::White(), Shaders::Depth::Tested, Plain(qRgb(0, 255, 0))));
    Add(Primitives::Quad(Vec2(0.2F)), Shaders::MakeUnlit(Blue), {0.3F, 0, 2});
    ShootOneFrame();
    EXPECT_EQ(Hue(At({0, 0, 2})), "red");
    const bool isComplete = _view.IsComplete();
    Shoot();
    EXPECT_FALSE(isComplete);
    EXPECT_EQ(Hue(At({0, 0, 2})), "green");
    EXPECT_EQ(Hue(At({0.3F, 0, 2})), "blue");
}

}  // namespace
}  // namespace kavrel::test
