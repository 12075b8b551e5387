/*
 * Builds small scenes in a real window and checks single pixels of the grabbed picture. Each test
 * places things with Add, AddLight or the scene itself, draws with Shoot, and then reads colours
 * with At and Hue, so a change to the scene shows only after another Shoot. The last test also
 * calls _view.Sync directly, to count uploads and to see when resources are let go.
 */
#include <QTest>

#include "Studio.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/TextLabel.h"

namespace kavrel::test {
namespace {

using Picture = Studio;
using Shaders::MakeStandard;
using Shaders::MakeUnlit;

TEST_F(Picture, ShowsATexturedFloorAndAnOutlinedGlossyObjectWithItsShadowOverTheRoom) {
    Look({0, 1.4F, -1}, {0, 0, 1});
    // The light travels right and down at 45 degrees, so the ball at x = -0.1 and height 0.4
    // throws its shadow on the floor at x = 0.3, where the darkening is looked for below.
    AddLight(LightType::Directional, {}, {1, -1, 0});
    Add(Primitives::FloorQuad(Vec2(1)), MakeStandard(Color::White(), 0), {0, 0, 0.5F})
        .OwnMaterial()
        .SetMainTexture(Quadrants());
    Add(Primitives::FloorQuad(Vec2(5)), Shaders::MakeShadowReceiver(), {});
    const Vec3 ball(-0.1F, 0.4F, 1.6F);
    Add(Primitives::Sphere(0.15F), MakeStandard(Blue, 0.95F), ball).Object().AddComponent<Outline>(Green);
    Shoot();

    EXPECT_EQ(Hue(At({-0.2F, 0, 0.75F})), "red");
    EXPECT_EQ(Hue(At({0.2F, 0, 0.75F})), "green");
    EXPECT_EQ(Hue(At({-0.2F, 0, 0.25F})), "blue");
    EXPECT_EQ(Hue(At(ball)), "blue");
    EXPECT_EQ(Hue(At(ball + Axis::Right * 0.15F, 1)), "green");
    EXPECT_LT(BrightnessAt({0.3F, 0, 1.6F}), qGray(Backdrop) - 40);
    EXPECT_EQ(At({-0.5F, 0, 1.6F}), Backdrop);
    EXPECT_EQ(_picture.pixel(5, 5), Backdrop);

    // A highlight is brightest where the normal is halfway between the directions to the light and
    // to the camera.
    const Vec3 glintNormal = glm::normalize(glm::normalize(Vec3(-1, 1, 0)) + glm::normalize(Vec3(0, 1.4F, -1) - ball));
    EXPECT_GT(qRed(At(ball + glintNormal * 0.15F)), qRed(At(ball)) + 60);
}

TEST_F(Picture, PutsAPointOneMetreAwayWhereTheProjectionSaysInEitherOrientation) {
    _camera.Object().SetWorldPose({{1, 2, 3}, Euler({20, 130, 15})});
    const Vec3 point = _camera.Object().TransformPoint({-0.2F, 0.3F, 1});
    // In portrait, one metre at this distance is 456 / tan(30 degrees) = 790 pixels, so the point
    // lies 216 - 158 = 58 across and 456 - 237 = 219 down. The ball's radius is then under 5
    // pixels, which leaves the sample 8 pixels to the right clear of it.
    Add(Primitives::Sphere(0.006F), MakeUnlit(Red), point);
    // 0.2 m to the left and 0.3 m up, with 60 degrees from bottom to top.
    for (const auto& [screen, pixel] : {std::pair(QSize(432, 912), QPoint(58, 219)), {{912, 432}, {381, 104}}}) {
        _engine.ScreenSize = screen;
        _window.resize(screen);
        // The resize takes effect only as events are handled, and At needs the picture and
        // ScreenSize to agree.
        ASSERT_TRUE(QTest::qWaitFor([&] { return _window.grabWindow().size() == _engine.ScreenSize; }));
        Shoot();
        EXPECT_EQ(Hue(_picture.pixel(pixel)), "red");
        EXPECT_EQ(Hue(At(point)), "red");
        EXPECT_EQ(Hue(At(point, 8)), "backdrop");
    }
}

TEST_F(Picture, DrawsFrontFacesOfTurnedAndMirroredObjectsAndBackFacesOnlyWhenAsked) {
    MeshRenderer& quad = Add(Primitives::Quad(Vec2(0.4F)), MakeStandard(Color::White()), {0, 0, 1});
    quad.OwnMaterial().SetMainTexture(Quadrants());
    const auto topLeft = [&] {
        Shoot();
        return Hue(At({-0.1F, 0.1F, 1}));
    };
    EXPECT_EQ(topLeft(), "red");
    quad.Object().SetRotation(Euler({0, 0, 90}));
    EXPECT_EQ(topLeft(), "green");
    quad.Object().SetRotation(NoRotation);
    // Mirroring reverses the winding of the triangles, yet the front has to stay visible, now
    // upside down.
    quad.Object().SetLocalScale({1, -1, 1});
    EXPECT_EQ(topLeft(), "blue");
    quad.Object().SetLocalScale(Vec3(1));
    quad.Object().SetRotation(YawRotation(180));
    EXPECT_EQ(topLeft(), "backdrop");
    quad.OwnMaterial().SetInt(Shaders::Property::DoubleSided, 1);
    EXPECT_EQ(topLeft(), "green");
    quad.Object().ObjectLayer = Layer::Hidden;
    EXPECT_EQ(topLeft(), "backdrop");
}

TEST_F(Picture, OrdersMarkingsByRenderQueueAndShowsThemOnTheSurfaceTheyLieIn) {
    Look({0, 1, 0}, {0, 0, 2});
    const Vec3 spot(0, 0, 2);
    Add(Primitives::FloorQuad(Vec2(4)), MakeStandard(Blue), spot);
    // The red and green quads overlap from z = 1.5 to 2.5 in the plane of the floor itself, so
    // depth alone cannot decide what shows at z = 2.
    MeshRenderer& far = Add(Primitives::FloorQuad(Vec2(2)), MakeUnlit(Red), {0, 0, 2.5F});
    Add(Primitives::FloorQuad(Vec2(2)), MakeUnlit(Green), {0, 0, 1.5F});
    Shoot();
    EXPECT_EQ(Hue(At(spot)), "green");
    far.OwnMaterial().SetRenderQueue(Material::TransparentQueue + 1);
    Shoot();
    EXPECT_EQ(Hue(At(spot)), "red");
}

TEST_F(Picture, LetsTheRealWorldHideWhatIsBehindItButNotWhatLiesOnItOrIsOnTop) {
    // One metre is 100 units here, while the depth image stays in metres.
    _camera.WorldScale = 100;
    _camera.FarClip = 5000;
    // A real wall 1 m away in the upper half of the screen, and nothing known below it.
    _camera.EnvironmentDepth = std::make_shared<DepthImage>(DepthImage{1, 4, {1, 1, 0, 0}});
    // One unit behind the wall's depth, like a thing that lies on the wall: so small a difference
    // must not cut it away.
    const Vec3 onWall(-15, 40, 101);
    const Vec3 behind(0, 60, 150);
    const Vec3 markedBehind(0, 40, 150);
    const Vec3 onTop(25, 60, 150);
    const Vec3 below(0, -60, 150);
    for (const Vec3 place : {onWall, behind, below}) Add(Primitives::Quad(Vec2(10)), MakeStandard(Red), place);
    Add(Primitives::Quad(Vec2(10)), MakeUnlit(Red), markedBehind);
    Add(Primitives::Quad(Vec2(10)), MakeUnlit(Red, Shaders::Depth::OnTop), onTop);
    Shoot();
    for (const Vec3 place : {onWall, onTop, below}) EXPECT_EQ(Hue(At(place)), "red");
    for (const Vec3 place : {behind, markedBehind}) EXPECT_EQ(Hue(At(place)), "backdrop");

    _camera.EnvironmentDepth = nullptr;
    Shoot();
    EXPECT_EQ(Hue(At(behind)), "red");
}

TEST_F(Picture, OutlinesAFlatQuadThatReachesBehindTheCameraAndFlashesItsFill) {
    Look({0, 1, 0}, {0, 0, 2});
    auto& outline = Add(Primitives::FloorQuad({0.6F, 8}), MakeStandard(Blue), {}).Object().AddComponent<Outline>(Red);
    auto& effect = _camera.Object().AddComponent<OutlineEffect>();
    const Vec3 edge(0.3F, 0, 2);
    const Vec3 inside(0, 0, 1.2F);
    Shoot();
    EXPECT_EQ(Hue(At(edge, 1)), "red");
    EXPECT_EQ(Hue(At(inside)), "blue");
    effect.FillAmount = 1;
    Shoot();
    EXPECT_EQ(Hue(At(inside)), "red");
    // FillAmount stays 1, so the blue below shows that the fill goes with the outline.
    outline.SetEnabled(false);
    Shoot();
    EXPECT_EQ(Hue(At(edge, 3)), "backdrop");
    EXPECT_EQ(Hue(At(inside)), "blue");
}

TEST_F(Picture, DrawsLinesAndLabelsAtTheirOwnSizeTowardsTheCamera) {
    SceneObject& object = _scene.CreateObject("Stretched");
    // The yaw turns the line's local z into world x, and the scale of 0.5 brings its height from 1
    // to 0.5. The width of 0.1 is not scaled, so the line ends at 0.55, between the two samples.
    object.SetWorldPose({{0, 0, 2}, YawRotation(90)});
    object.SetLocalScale({3, 0.5F, 1});
    auto& line = object.AddComponent<LineRenderer>(MakeUnlit(Red), 0.1F);
    line.UseWorldSpace = false;
    // The repeated last point makes a segment of no length, which must not spoil the line.
    line.Positions = {{0, 1, -0.3F}, {0, 1, 0.3F}, {0, 1, 0.3F}};
    auto& label = object.AddComponent<TextLabel>("1234 cm", LabelStyle{Green, Green});
    // At 2 m this is less than half a pixel in a picture 912 pixels high, so MinScreenHeight
    // decides the size.
    label.Height = 0.001F;
    label.MinScreenHeight = 40;
    // Stands between the camera and the label's middle, which has to show all the same.
    Add(Primitives::Quad(Vec2(0.02F)), MakeStandard(Blue), {0, 0, 1});
    Shoot();
    EXPECT_EQ(Hue(At({0.2F, 0.54F, 2})), "red");
    EXPECT_EQ(Hue(At({0.2F, 0.56F, 2})), "backdrop");
    EXPECT_EQ(Hue(At({0, 0, 2})), "green");
    EXPECT_EQ(Hue(At({0, 0, 2}, 35)), "green");

    // The 40 pixels of height now lie across the screen, 20 to each side of the middle: 17 is
    // inside and 24 outside.
    label.Up = TextLabel::Upright::CameraLeft;
    Shoot();
    EXPECT_EQ(Hue(At({0, 0, 2}, 17)), "green");
    EXPECT_EQ(Hue(At({0, 0, 2}, 24)), "backdrop");
}

TEST_F(Picture, DoesNothingForAStillSceneAndLetsGoOfWhatIsGone) {
    AddLight(LightType::Directional, {});
    auto texture = Plain(qRgb(255, 0, 0));
    const std::weak_ptr<Texture> watched = texture;
    MeshRenderer& box = Add(Primitives::Box(Vec3(0.2F)), MakeStandard(Color::White()), {0, 0, 1});
    // Moved, so that the test keeps no reference of its own and watched can expire.
    box.OwnMaterial().SetMainTexture(std::move(texture));
    box.Object().AddComponent<Outline>();
    SceneObject& marks = _scene.CreateObject("Marks");
    marks.AddComponent<TextLabel>("80 cm");
    marks.AddComponent<LineRenderer>(MakeUnlit(Red)).Positions = {{0, 0, 2}, {1, 0, 2}};
    Shoot();
    Settle();
    const std::int64_t uploads = _view.UploadCount();
    EXPECT_FALSE(_view.Sync());
    EXPECT_EQ(_view.UploadCount(), uploads);

    box.OwnMaterial().SetMainTexture(Plain(qRgb(0, 255, 0)));
    _view.Sync();
    EXPECT_EQ(_view.UploadCount(), uploads + 1) << "the texture, taken in";
    EXPECT_FALSE(watched.expired()) << "shown until the new one is ready";
    EXPECT_TRUE(_view.Sync()) << "which is then handed over";
    Shoot();
    EXPECT_EQ(_view.UploadCount(), uploads + 2) << "the texture and the outline";
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Hue(At({0, 0, 1})), "green");

    const std::weak_ptr<Mesh> mesh = box.GetMesh();
    // The camera and the box go with the scene, so from here on the picture is read directly and
    // not through At.
    _engine.UnloadScene(_scene);
    Shoot();
    EXPECT_TRUE(_view.Sync());
    EXPECT_FALSE(_view.Sync());
    EXPECT_FALSE(_view.isVisible());
    EXPECT_TRUE(mesh.expired());

    Shoot();
    _engine.LoadSceneAdditive("Next", [](Scene& scene) {
        SceneObject& object = scene.CreateObject("Inside a ball");
        object.AddComponent<Camera>();
        // The camera is at the centre of this ball and sees its inner side.
        object.AddComponent<MeshRenderer>(Primitives::Sphere(1), MakeUnlit(Blue));
        return nullptr;
    });
    Shoot();
    EXPECT_EQ(Hue(_picture.pixel(200, 400)), "blue");
}

}  // namespace
}  // namespace kavrel::test
