/*
 * Checks the engine's geometry against values that can be worked out by hand: rotations, mesh
 * data, convex hulls, rays against colliders, and the camera's projection. The plain functions are
 * tested on their own. Rays and camera need objects placed in a scene, which SceneGeometryTest
 * provides, because position, rotation and scale take part in the result.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "platform/Errors.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;

TEST(SceneMath, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::Forward, Near(Axis::Down));
    // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
    // takes forward back to right. Another order would end elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, Near(Axis::Right));
    // At 90 and 270 degrees about X the other two turns share one axis, so many angles describe
    // the same rotation; the answer expected here has no turn about Z.
    for (const Vec3 angles : {Vec3(0, 37, 0), Vec3(350, 200, 15), Vec3(90, 30, 0), Vec3(270, 300, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), Near(angles, 0.05F));
    }
    EXPECT_THAT(EulerAngles(LookRotation({-1, 0, 0})), Near(Vec3(0, 270, 0), 0.01F));
    // Looking straight down is a special case, as the direction is parallel to the up axis.
    EXPECT_THAT(LookRotation(Axis::Down) * Axis::Forward, Near(Axis::Down));
    // Opposite directions have no single axis to turn about, yet the result must still be a half
    // turn.
    EXPECT_THAT(FromToRotation(Axis::Right, -Axis::Right) * Axis::Right, Near(-Axis::Right));
}

TEST(Mesh, RefusesListsThatDoNotFitAndFacesClockwise) {
    // Seen from above, these corners run clockwise, which makes up the front side.
    MeshData floor{.Vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, .Indices = {0, 1, 2}};
    floor.RecalculateNormals();
    EXPECT_THAT(floor.Normals, testing::Each(Near(Axis::Up)));

    Mesh mesh(floor);
    // Index 3 is past the last of three vertices, two indices make no triangle, and one texture
    // coordinate does not fit three vertices.
    EXPECT_THROW(mesh.Set({.Vertices = floor.Vertices, .Indices = {0, 1, 3}}), FormatError);
    EXPECT_THROW(mesh.Set({.Vertices = floor.Vertices, .Indices = {0, 1}}), FormatError);
    EXPECT_THROW(mesh.Set({.Vertices = floor.Vertices, .Uvs = {{0, 0}}}), FormatError);
    // A refused Set leaves the mesh as it was.
    EXPECT_EQ(mesh.Data(), floor);
}

TEST(ConvexHull, GivesCornersCounterClockwiseOrNothingForALine) {
    const std::vector<glm::dvec2> points{{2, 2}, {0, 0}, {1, 1}, {0, 2}, {1, 0}, {2, 0}};
    // The result holds indices into the input: (0, 0), (2, 0), (2, 2), (0, 2). The point inside
    // and the one on an edge are left out.
    EXPECT_THAT(ConvexHull::Corners(points, 1e-10), testing::Optional(ElementsAre(1, 5, 0, 3)));
    // The first three points lie on one diagonal, so they enclose no area.
    EXPECT_FALSE(ConvexHull::Corners(std::span(points).first(3), 1e-10));
    EXPECT_FALSE(ConvexHull::Corners(std::span(points).first(2), 1e-10));
}

class SceneGeometryTest : public testing::Test {
protected:
    SceneObject& ObjectAt(Vec3 position) {
        SceneObject& object = scene.CreateObject("Object");
        object.SetPosition(position);
        return object;
    }

    Clock clock;
    Engine engine{clock};
    Scene& scene = engine.LoadSceneAdditive("Test", [](Scene&) { return nullptr; });
};

auto At(float distance) {
    return Field(&RaycastHit::Distance, FloatNear(distance, 1e-4F));
}

TEST_F(SceneGeometryTest, RaysHitScaledCollidersNearestFirstByLayerAndRange) {
    const Mesh wedge({.Vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 2, 0}, {0, 0, 1}}});
    ObjectAt({0, 0, 9}).AddComponent<ConvexCollider>(wedge);
    SceneObject& box = ObjectAt({0, 0, 5});
    // The box is 4 long in X and then turned onto Z, so it reaches from 3 to 7 around its centre
    // at 5, and a ray meets it at 3.
    box.AddComponent<BoxCollider>(Vec3(0), Vec3(1));
    box.SetLocalScale({4, 1, 1});
    box.SetRotation(YawRotation(90));
    box.ObjectLayer = Layer::InteractiveObjects;
    ObjectAt({0, 0, 1}).AddComponent<MeshCollider>(
        std::make_shared<Mesh>(MeshData{.Vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .Indices = {0, 1, 2}}));

    const Ray ray{{0, 0, 0}, Axis::Forward};
    EXPECT_THAT(Physics::RaycastAll(engine, ray), ElementsAre(At(1), At(3), At(9)));
    // A range of 8 leaves out the wedge at 9.
    EXPECT_THAT(Physics::RaycastAll(engine, ray, 8), ElementsAre(At(1), At(3)));
    EXPECT_THAT(Physics::RaycastAll(engine, ray, 100, Layer::InteractiveObjects), ElementsAre(At(3)));
    // This ray is within the triangle's bounding rectangle but beside the triangle itself, and it
    // passes the box and the wedge too.
    EXPECT_THAT(Physics::RaycastAll(engine, {{0.9F, 0.9F, 0}, Axis::Forward}), ElementsAre());
    // From inside the box, backwards: only the triangle, from behind.
    EXPECT_THAT(Physics::RaycastAll(engine, {{0, 0, 5}, -Axis::Forward}), ElementsAre(At(4)));

    std::array<RaycastHit, 2> two;
    // There is room for two of the three hits, and the nearest two have to be the ones kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(engine, ray, two, 100, LayerMask::All()), 2);
    EXPECT_THAT(two, ElementsAre(At(1), At(3)));

    // Four points in one plane enclose no volume.
    const Mesh flat({.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}});
    EXPECT_THROW(box.AddComponent<ConvexCollider>(flat), FormatError);
}

TEST_F(SceneGeometryTest, TheCameraProjectsFromTheBottomLeftAndCastsBack) {
    engine.ScreenSize = {400, 800};
    auto& camera = ObjectAt({0, 1, 0}).AddComponent<Camera>();
    camera.FieldOfView = 90;
    camera.Object().SetRotation(YawRotation(90));

    const Vec3 upperRight{2, 2, -0.5F};
    // The camera looks along X. At depth 2 half the view is 2 high and 1 wide, so the point 1 up
    // and 0.5 to the right lands at 400 + 200 and 200 + 100. The third value is the depth.
    EXPECT_THAT(camera.WorldToScreenPoint(upperRight), Near(Vec3(300, 600, 2), 0.01F));
    EXPECT_THAT(camera.ScreenPointToRay({300, 600}).Direction, Near(glm::normalize(upperRight - Vec3(0, 1, 0))));
    // The box begins at 0.95 to the side and the view reaches 1.125 at its far face. Moved to 1.5
    // it begins at 1.25, outside; the last box is behind the camera.
    EXPECT_TRUE(camera.IsInView(Bounds::FromCenterAndSize({2, 1, 1.2F}, Vec3(0.5F))));
    EXPECT_FALSE(camera.IsInView(Bounds::FromCenterAndSize({2, 1, 1.5F}, Vec3(0.5F))));
    EXPECT_FALSE(camera.IsInView(Bounds::FromCenterAndSize({-2, 1, 0}, Vec3(0.5F))));
}

}  // namespace
}  // namespace kavrel
