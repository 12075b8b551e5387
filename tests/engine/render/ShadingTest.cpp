/*
 * Checks shading by comparing pixels: shadows, light colour and range, surface maps, keywords,
 * reflections and ambient occlusion. Many checks set a picture against another that differs in one
 * switch or map, so a difference points to one cause. The helper lambdas call Shoot before they
 * read, so what is set before the call is in the picture.
 */
#include "Studio.h"
#include "engine/graphics/ReflectionProbe.h"

namespace kavrel::test {
namespace {

using Shading = Studio;
using Shaders::MakeStandard;
namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

constexpr Color Grey{0.7F, 0.7F, 0.7F};
const Vec3 Ahead(0, 0, 1);

TEST_F(Shading, ShadowsFollowTheirCasterAndEverySwitchForBothKindsOfLightInCentimetres) {
    _camera.WorldScale = 100;
    _camera.FarClip = 5000;
    _scene.Lighting.ShadowDistance = 1000;
    _scene.Lighting.AmbientIntensity = 0.3F;
    Look({0, 100, -200}, {0, 30, 0});
    MeshRenderer& floor = Add(Primitives::FloorQuad(Vec2(400)), MakeStandard(Grey, 0), {});
    const Vec3 above(20, 70, 10);
    MeshRenderer& box = Add(Primitives::Box(Vec3(20)), MakeStandard(Red), above);
    const auto isShaded = [&] {
        Shoot();
        // The two points mirror each other about the light at x = 0, so without a shadow they are
        // equally bright. The box, from x = 10 to 30, shades x = 25 straight below it; for the
        // point light at height 200, its lower side at height 60 covers about x = 14 to 43.
        return BrightnessAt({25, 0, 12}) < BrightnessAt({-25, 0, 12}) - 25;
    };

    for (const LightType type : {LightType::Directional, LightType::Point}) {
        SCOPED_TRACE(type == LightType::Point ? "point" : "directional");
        Light& light = AddLight(type, {0, 200, 0});
        light.Range = 800;
        EXPECT_TRUE(isShaded());
        box.Shadows = ShadowCasting::ShadowsOnly;
        EXPECT_TRUE(isShaded());
        EXPECT_NE(Hue(At(above)), "red");
        box.Shadows = ShadowCasting::Off;
        EXPECT_FALSE(isShaded());
        EXPECT_EQ(Hue(At(above)), "red");
        box.Shadows = ShadowCasting::On;

        floor.ReceiveShadows = false;
        EXPECT_FALSE(isShaded());
        floor.ReceiveShadows = true;
        box.Object().SetPosition(above + Axis::Forward * 80.0F);
        EXPECT_FALSE(isShaded());
        box.Object().SetPosition(above);
        light.Shadows = LightShadows::None;
        EXPECT_FALSE(isShaded());
        // The floor and the box are back as they were and this light is off, so the next kind is
        // tested alone.
        light.SetEnabled(false);
    }
}

TEST_F(Shading, LightHasItsTemperatureItsRangeAndItsDirection) {
    Add(Primitives::Sphere(0.2F), MakeStandard(Grey, 0), Ahead);
    const Vec3 front(0, 0, 0.8F);
    _scene.Lighting.Ambient = AmbientMode::Skybox;
    // Coefficient 3 varies along x and coefficient 2 along z: red grows to the right, green to the
    // left, and blue away from the camera, so the near side of the ball has next to none.
    _scene.Lighting.AmbientProbe.Coefficients[3] = {1, -1, 0};
    _scene.Lighting.AmbientProbe.Coefficients[2] = {0, 0, 1};
    Shoot();
    EXPECT_EQ(Hue(At({0.17F, 0, 0.9F})), "red");
    EXPECT_EQ(Hue(At({-0.17F, 0, 0.9F})), "green");
    EXPECT_LT(qBlue(At(front)), 30);

    _scene.Lighting.AmbientIntensity = 0;
    Light& lamp = AddLight(LightType::Point, {});
    lamp.ColorTemperature = 2700;
    Shoot();
    EXPECT_GT(qRed(At(front)), qBlue(At(front)) + 50);
    // The lamp is at the origin, 0.8 from the sampled point, so this range ends short of it.
    lamp.Range = 0.7F;
    Shoot();
    EXPECT_LT(BrightnessAt(front), 10);
}

TEST_F(Shading, NormalAndHeightMapsFollowTheTextureAxesWhileTheirKeywordsAreOn) {
    Material& material = Add(Primitives::Quad(Vec2(0.4F)), MakeStandard(Grey, 0), Ahead).OwnMaterial();
    AddLight(LightType::Directional, {}, {-1, -1, 1});
    const auto brightnessWith = [&](QRgb normal) {
        material.SetTexture(Property::BumpMap, Plain(normal));
        Shoot();
        return BrightnessAt(Ahead);
    };
    const int flat = brightnessWith(qRgb(30, 128, 210));
    material.EnableKeyword(Keyword::NormalMap);
    EXPECT_NEAR(brightnessWith(qRgb(128, 128, 255)), flat, 2);
    // A channel c stands for 2c / 255 - 1, so 30 is -0.76, 128 about 0 and 210 is 0.65. The light
    // comes equally from the right, from above and from the front, so the sum of the three is
    // negative and the light falls on the back of this normal.
    EXPECT_LT(brightnessWith(qRgb(30, 128, 210)), flat - 20) << "leaning left, away from the light";
    EXPECT_LT(brightnessWith(qRgb(128, 30, 210)), flat - 20) << "leaning down, away from the light";

    // Seen from the right, a sunken surface shows what is further left.
    material.DisableKeyword(Keyword::NormalMap);
    material.SetMainTexture(Quadrants());
    material.SetTexture(Property::ParallaxMap, Plain(qRgb(0, 0, 0)));
    material.SetFloat(Property::Parallax, 0.4F);
    Look({1, 0, 0}, Ahead);
    Shoot();
    // This point is just right of the seam at x = 0, so a small shift is enough to turn green into
    // red.
    EXPECT_EQ(Hue(At({0.02F, 0.1F, 1})), "green");
    material.EnableKeyword(Keyword::ParallaxMap);
    Shoot();
    EXPECT_EQ(Hue(At({0.02F, 0.1F, 1})), "red");
}

TEST_F(Shading, AlphaAndEmissionCountOnlyWithTheirKeywords) {
    Material& material = Add(Primitives::Quad(), MakeStandard(Blue.WithAlpha(0.3F)), Ahead).OwnMaterial();
    material.SetColor(Property::EmissionColor, Green);
    const auto seenWith = [&](const QString& keyword) {
        material.EnableKeyword(keyword);
        Shoot();
        material.DisableKeyword(keyword);
        return At(Ahead);
    };
    // An unknown keyword gives the look without the three under test, where the alpha of 0.3 is
    // disregarded.
    const QRgb opaque = seenWith("_UNKNOWN");
    EXPECT_EQ(Hue(opaque), "blue");
    EXPECT_NEAR(qRed(seenWith(Keyword::AlphaBlend)), 0.7 * qRed(Backdrop) + 0.3 * qRed(opaque), 12);
    // The alpha of 0.3 is below the cutoff, so nothing of the quad is left.
    EXPECT_EQ(seenWith(Keyword::AlphaTest), Backdrop);
    EXPECT_GT(qGreen(seenWith(Keyword::Emission)), qGreen(opaque) + 150);
}

TEST_F(Shading, EachWayToMakeAMirrorShowsThePanoramaTheRightWayRound) {
    _scene.CreateObject("Probe").AddComponent<ReflectionProbe>().CustomTexture = Quadrants();
    MeshRenderer& ball = Add(Primitives::Sphere(0.2F), MakeStandard(Color::White(), 1, 1), Ahead);

    const auto specular = std::make_shared<Material>(Shaders::StandardSpecular);
    specular->SetColor(Property::SpecColor, Color::White());
    specular->SetFloat(Property::Glossiness, 1);
    const auto glossMapped = MakeStandard(Color::White(), 0, 0);
    // Metal is read from red and smoothness from alpha here. The roughness map below has metal in
    // blue and roughness in green, so its green of 0 means smooth.
    glossMapped->SetTexture(Property::MetallicGlossMap, Plain(qRgba(255, 0, 0, 255)));
    glossMapped->EnableKeyword(Keyword::MetallicGlossMap);
    const auto roughnessMapped = MakeStandard(Color::White(), 0, 1);
    roughnessMapped->SetTexture(Property::MetallicGlossMap, Plain(qRgba(0, 0, 255, 255)));
    roughnessMapped->EnableKeyword(Keyword::MetallicRoughnessMap);

    for (const auto& material : {ball.SharedMaterial(), specular, glossMapped, roughnessMapped}) {
        ball.SetMaterial(material);
        Shoot();
        // Here the ball turns the camera's ray to about (-0.81, 0.57, -0.12), which is left and
        // up, so it meets the upper left quarter of the panorama.
        EXPECT_EQ(Hue(At({-0.1F, 0.07F, 0.84F})), "red");
        EXPECT_EQ(Hue(At({0.1F, 0.07F, 0.84F})), "green");
        EXPECT_EQ(Hue(At({-0.1F, -0.07F, 0.84F})), "blue");
    }
}

TEST_F(Shading, AMirrorShowsTheCapturedWallBehindTheCameraWhereItReallyIs) {
    MeshRenderer& wall = Add(Primitives::Quad(Vec2(2)), MakeStandard(Color::White()), -Ahead);
    wall.OwnMaterial().SetMainTexture(Quadrants());
    // The front of the wall has to face the mirror. Turned round like this, its red quarter is on
    // the side where world x is above 0.
    wall.Object().SetRotation(YawRotation(180));
    Add(Primitives::Quad(), MakeStandard(Color::White(), 1, 1), Ahead);
    auto& probe = _scene.CreateObject("Probe").AddComponent<ReflectionProbe>();
    probe.Mode = ReflectionProbe::Source::Realtime;
    probe.BoxProjection = true;
    // The box reaches from -1 to 1, so its rear side coincides with the wall, and a ray that is
    // followed to the box ends where it would meet the wall.
    probe.Size = Vec3(2);
    _scene.CreateObject("Less important").AddComponent<ReflectionProbe>().CustomTexture = Plain(qRgb(0, 0, 0));
    probe.Importance = 2;

    Look({0.5F, 0, 0}, {0.5F, 0, 1});
    Shoot();
    // The two rays meet the wall at x = 0.2 and x = -0.25. Both point left, so only the box tells them apart.
    EXPECT_EQ(Hue(At({0.4F, 0.15F, 1})), "red");
    EXPECT_EQ(Hue(At({0.25F, 0.15F, 1})), "green");
}

TEST_F(Shading, AmbientOcclusionDarkensAContactAndLeavesOpenFloorAlone) {
    Look({0, 1, -1}, {});
    Add(Primitives::FloorQuad(Vec2(5)), Shaders::MakeShadowReceiver(), {});
    Add(Primitives::Box(Vec3(0.4F)), MakeStandard(Grey), {0, 0.2F, 0.2F});
    // The front of the box is at z = 0, so both samples are 1.5 cm from the edge where it meets
    // the floor.
    const Vec3 floorAtContact(0, 0, -0.015F);
    const Vec3 boxAtContact(0, 0.015F, 0);
    Shoot();
    const int box = BrightnessAt(boxAtContact);
    EXPECT_EQ(At(floorAtContact), Backdrop);

    _camera.DepthTexture = _camera.AmbientOcclusion = true;
    Shoot();
    EXPECT_LT(BrightnessAt(floorAtContact), qGray(Backdrop) - 20);
    EXPECT_LT(BrightnessAt(boxAtContact), box - 15);
    EXPECT_EQ(At({0, 0, -0.4F}), Backdrop);
}

}  // namespace
}  // namespace kavrel::test
