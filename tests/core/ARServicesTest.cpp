/*
 * Drives the AR services with a simulated device: planes and light estimates are set on it, a
 * frame is run with Step, and the services' state is read afterwards. The tests cover the choice
 * of a raycast target, the tracking and drawing of the floor plane, the thermal switch and the
 * light estimation. The plane mesh generator is tested at the end without a scene, because its
 * functions need just a pose and points. A change on the device generally has to be followed by a
 * frame before it is checked, since the services learn of it there.
 */
#include <gmock/gmock.h>

#include "core/ar/ARRaycaster.h"
#include "core/ar/ARThermalControlManagement.h"
#include "core/ar/ARWorldLowestPlaneVisualizer.h"
#include "core/ar/KavrelARPlaneMeshGenerator.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/MeshCollider.h"
#include "support/ARTest.h"
#include "support/Matchers.h"
#include "tracking/ARPlaneMeshVisualizer.h"

namespace kavrel {
namespace {

using test::Near;

// The order of the members matters: `estimation` is built from `light`, so `light` has to be
// declared first. `floor` is attached to the rig's plane manager from the start and sees the
// planes a test adds.
class ARServices : public test::ARTest {
protected:
    /// Runs a frame, and tells whether it announced a change of the floor.
    bool FloorChanges() {
        // The handler writes to this local flag through a reference, so the connection must not
        // outlive the call. A change made before the call is reported here only if no frame has
        // run since.
        bool changed = false;
        const Connection listener = floor.LowestPlaneChanged.Connect([&] { changed = true; });
        Step();
        return changed;
    }

    ARWorldLowestHighestPlaneDetection floor{rig.PlaneManager};
    Light& light = scene.CreateObject("Light").AddComponent<Light>();
    ARLightEstimation& estimation = light.Object().AddComponent<ARLightEstimation>(light, &rig.CameraManager);
};

TEST_F(ARServices, TheRayPrefersTheGivenPlaneThenTheMostCertainFloorThenAnything) {
    ARRaycaster caster(rig.RaycastManager, rig.PlaneManager);
    const auto cast = [&](TrackableId preferred = {}) {
        // The camera is aimed anew before each cast, so the results differ by the planes present
        // and the preferred id, not by the view.
        LookAt({0, -1, 4});
        caster.DoRaycast(rig.MainCamera, engine.ScreenCenter(), preferred);
        return caster.CurrentRaycast()->ARRaycast.Value.Trackable;
    };
    // The quad at z = 1 is on the Default layer and must be passed over, so the nearest hit is
    // "2". Three quads remain on the interactive layer, of which two are counted.
    for (const float z : {1.0F, 2.0F, 3.0F, 4.0F}) {
        SceneObject& box = scene.CreateObject(QString::number(z));
        box.ObjectLayer = z == 1 ? Layer::Default : Layer::InteractiveObjects;
        box.SetPosition({0.1F, 0, z});
        box.AddComponent<MeshCollider>(Primitives::Quad(Vec2(5)));
    }
    cast();
    EXPECT_FALSE(caster.CurrentRaycast()->ARRaycast.HasValue());
    ASSERT_EQ(caster.CurrentRaycast()->NativeRaycastCount(), 2);
    EXPECT_EQ(caster.CurrentRaycast()->NativeRaycastHits[0].Object()->Name, "2");

    const TrackableId wall = device.AddWall({0, 0, 1}, -Axis::Forward);
    EXPECT_EQ(cast(), wall);
    // The planes are added from the weakest candidate to the strongest, and each new one has to
    // win over those before it. This floor lies 5 to the side and is only 1 by 1, yet it is chosen
    // over the wall.
    const TrackableId tableAside = device.AddFloor({5, -0.5F, 0}, {1, 1});
    EXPECT_EQ(cast(), tableAside);
    const TrackableId boundsOnly = device.AddFloor({0, -0.75F, 3}, {2, 2});
    // The boundary is a small triangle in one corner that leaves out the plane's centre. A hit
    // inside the size but outside the outline beats the floor aside, and loses to the ground added
    // next at the point aimed at.
    device.UpdatePlane(boundsOnly).Boundary = {{0.5F, 0.5F}, {0.5F, 1}, {1, 0.5F}};
    EXPECT_EQ(cast(), boundsOnly);
    const TrackableId ground = device.AddFloor({0, -1, 4});
    EXPECT_EQ(cast(), ground);
    EXPECT_EQ(cast(wall), wall);
    // The preferred plane is at height 1 while the view goes down to -1, so the ray misses it and
    // the usual order applies.
    EXPECT_EQ(cast(device.AddFloor({0, 1, 0})), ground) << "a preferred plane that is missed";
}

TEST_F(ARServices, TheFloorGivesWayOnlyToALowerPlaneOfAtLeastItsSize) {
    // Neither a floor above the start height nor a wall, however low, is accepted as the first
    // floor.
    device.AddFloor({0, 0.2F, 0});
    device.AddWall({0, -2, 1}, -Axis::Forward);
    EXPECT_FALSE(FloorChanges());

    device.AddFloor({0, -0.7F, 0}, {1, 2});
    EXPECT_TRUE(FloorChanges());
    // Lower than the current floor, but its area is 1 against 2, so it is refused. The next plane
    // has an area of 2 x 1 = 2, which equals the current one and is enough.
    device.AddFloor({0, -1.5F, 0}, {1, 1});
    EXPECT_FALSE(FloorChanges());
    const TrackableId ground = device.AddFloor({0, -1.4F, 0}, {2, 1});
    EXPECT_TRUE(FloorChanges());
    EXPECT_EQ(floor.LowestPlane(), ground);

    // The plane starts at -1.4. A move of 0.005 is too small to announce, one of 0.03 down is
    // announced, and the rise to -1.2 is not, which leaves the reported height at -1.43.
    for (const auto& [height, announced] : {std::pair(-1.405F, false), {-1.43F, true}, {-1.2F, false}}) {
        device.UpdatePlane(ground).CenterPose.Position.y = height;
        EXPECT_EQ(FloorChanges(), announced) << height;
    }
    EXPECT_FLOAT_EQ(floor.LowestPlaneY(), -1.43F);
}

TEST_F(ARServices, AMergedFloorPassesToTheOutermostPlaneAndALostOneToAnyHeight) {
    const TrackableId first = device.AddFloor({0, -1.5F, 0});
    const TrackableId second = device.AddFloor({0, -1.45F, 0});
    const TrackableId third = device.AddFloor({0, -1.4F, 0});
    // This frame lets the lowest plane, `first`, become the floor before it is merged away.
    Step();
    // Both merges fall into one frame, so the chain first, second, third has to be followed to its
    // end. The floor becomes `third` although it is the highest of the three.
    device.MergePlane(first, second);
    device.MergePlane(second, third);
    EXPECT_TRUE(FloorChanges());
    EXPECT_EQ(floor.LowestPlane(), third);

    rig.Session.Reset();
    // Losing the floor without a successor counts as a change too, and leaves an invalid id.
    EXPECT_TRUE(FloorChanges());
    EXPECT_FALSE(floor.LowestPlane().IsValid());
    device.AddWall({0, 0, 1}, -Axis::Forward);
    EXPECT_FALSE(FloorChanges());
    // Once a floor has been lost, height 0.5 is accepted, though a plane at 0.2 is refused as the
    // very first floor in the test before.
    const TrackableId high = device.AddFloor({0, 0.5F, 0});
    EXPECT_TRUE(FloorChanges());
    EXPECT_EQ(floor.LowestPlane(), high);
}

TEST_F(ARServices, OnlyTheCurrentFloorIsDrawn) {
    rig.PlaneManager.PlaneTemplate = [](SceneObject& plane) { plane.AddComponent<ARPlaneMeshVisualizer>(nullptr); };
    scene.CreateObject("Floor").AddComponent<ARWorldLowestPlaneVisualizer>(rig.PlaneManager, floor);
    // Gives an invalid id unless exactly one renderer is active, so a comparison with a plane's id
    // also fails when none or several are drawn.
    const auto onlyDrawn = [&] {
        Step();
        const auto& drawn = engine.Active<Renderer>();
        return drawn.size() == 1 ? drawn[0]->Object().GetComponent<ARPlane>()->Id() : TrackableId();
    };
    const TrackableId table = device.AddFloor({0, -0.7F, 0}, {1, 1});
    device.AddWall({0, 0, 1}, -Axis::Forward);
    EXPECT_EQ(onlyDrawn(), table);
    // Lower than the table, but with an area of 0.25 against 1 it does not become the floor.
    // Resized to 9, it takes over.
    const TrackableId ground = device.AddFloor({0, -1.4F, 0}, {0.5F, 0.5F});
    EXPECT_EQ(onlyDrawn(), table);
    device.ResizePlane(ground, {3, 3});
    EXPECT_EQ(onlyDrawn(), ground);
}

TEST_F(ARServices, ThermalControlRestoresEachFeatureToWhatItWas) {
    auto& meshing = scene.CreateObject("Meshing").AddComponent<Component>();
    ARThermalControlManagement thermal(&rig.OcclusionManager, &rig.EnvironmentProbeManager, &estimation, &meshing);
    rig.OcclusionManager.SetRequestedEnvironmentDepthMode(EnvironmentDepthMode::Best);
    // The probes start once enabled and once disabled, so a restore that simply turned them on
    // would fail in the second round. That round also needs the depth mode the first one restored.
    for (const bool probes : {true, false}) {
        rig.EnvironmentProbeManager.SetEnabled(probes);
        thermal.SetMinimalResourceConsumptionState();
        Step();
        EXPECT_EQ(device.Configuration.Depth, EnvironmentDepthMode::Disabled);
        EXPECT_FALSE(device.Configuration.EnvironmentProbes);
        EXPECT_FALSE(estimation.IsEnabled() || meshing.IsEnabled());

        thermal.SetNormalResourceConsumptionState();
        Step();
        EXPECT_EQ(device.Configuration.Depth, EnvironmentDepthMode::Best);
        EXPECT_EQ(device.Configuration.EnvironmentProbes, probes);
        EXPECT_TRUE(estimation.IsEnabled() && meshing.IsEnabled());
    }
}

TEST_F(ARServices, MainLightEstimatesWinOverAveragesAndStopWhenDisabled) {
    LightEstimate& room = device.World.Light;
    room.AverageBrightness = 0.4F;
    room.ColorCorrection = Color{1, 0.9F, 0.8F};
    Step();
    // The average of 0.4 is scaled by 1.5 to 0.6, just as 0.5 gives 0.75 in the next test.
    EXPECT_FLOAT_EQ(light.Intensity, 0.6F);
    EXPECT_FLOAT_EQ(scene.Lighting.AmbientColor.g, 0.6F);
    EXPECT_EQ(light.LightColor, room.ColorCorrection);
    EXPECT_EQ(scene.Lighting.Ambient, AmbientMode::Flat);

    estimation.Arrow = &scene.CreateObject("Arrow");
    room.MainLightBrightness = 0.9F;
    room.MainLightColor = Color{1, 0, 0};
    room.MainLightDirection = Axis::Right;
    room.AmbientSphericalHarmonics = SphericalHarmonics{{Vec3(0.5F)}};
    Step();
    // The main light's brightness is used as it is, without the factor for averages: 0.9 stays
    // 0.9.
    EXPECT_FLOAT_EQ(light.Intensity, 0.9F);
    EXPECT_EQ(light.LightColor, Color::White());
    EXPECT_THAT(light.Object().Forward(), Near(Axis::Right));
    EXPECT_THAT(estimation.Arrow->Position(), Near(Vec3(0, 0, 0.25F)));
    EXPECT_EQ(scene.Lighting.Ambient, AmbientMode::Skybox);

    estimation.SetEnabled(false);
    // Changed while the estimation is off, so the intensity has to keep the earlier 0.9.
    room.MainLightBrightness = 0.1F;
    Step();
    EXPECT_FLOAT_EQ(light.Intensity, 0.9F);
    EXPECT_TRUE(estimation.Arrow->IsActiveSelf());
    estimation.SetEnabled(true);
    // No frame has run since the enabling, so it is SetEnabled itself that hides the arrow.
    EXPECT_FALSE(estimation.Arrow->IsActiveSelf());
}

TEST_F(ARServices, AnEstimateLastsAFrameButTheDirectionIsKeptWithoutAnArrow) {
    device.World.Light = {.AverageBrightness = 0.5F, .MainLightDirection = Axis::Right};
    Step();
    EXPECT_EQ(estimation.Brightness(), 0.75F);

    device.World.Light = {};
    Step();
    // A frame without an estimate clears the brightness, while the direction stays as long as no
    // arrow is set.
    EXPECT_EQ(estimation.Brightness(), std::nullopt);
    EXPECT_EQ(estimation.MainLightDirection(), Axis::Right);
    estimation.Arrow = &scene.CreateObject("Arrow");
    Step();
    EXPECT_EQ(estimation.MainLightDirection(), std::nullopt);

    // Without a camera manager no further estimate arrives: an average of 1 would otherwise have
    // changed the intensity.
    estimation.SetCameraManager(nullptr);
    device.World.Light.AverageBrightness = 1;
    Step();
    EXPECT_EQ(light.Intensity, 0.75F);
}

TEST(PlaneMeshGenerator, MakesAFanOrLeavesTheMeshAlone) {
    using KavrelARPlaneMeshGenerator::GenerateMesh;
    Mesh mesh;
    ASSERT_TRUE(GenerateMesh(mesh, {}, std::vector<Vec2>{{0, 0}, {0, 3}, {3, 0}}, {}, 0));
    const MeshData fan = mesh.Data();
    // The centre is appended after the outline as the average of its points: (0 + 0 + 3) / 3 = 1
    // on both axes. It therefore has index 3, and each triangle of the fan begins there.
    EXPECT_THAT(fan.Vertices.back(), Near(Vec3(1, 0, 1)));
    EXPECT_THAT(fan.Indices, testing::ElementsAre(3, 0, 1, 3, 1, 2, 3, 2, 0));

    // Points on one line and fewer than three points are refused, and the mesh must still hold the
    // earlier fan.
    EXPECT_FALSE(GenerateMesh(mesh, {}, std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, {}, 0));
    EXPECT_FALSE(GenerateMesh(mesh, {}, std::vector<Vec2>{{0, 0}, {1, 1}}, {}, 0));
    EXPECT_EQ(mesh.Data(), fan);
}

TEST(PlaneMeshGenerator, TheTextureFollowsTheRoomNotThePlanesHeading) {
    // Takes a point of the room into the plane's own space, as the generator expects, with the
    // texture starting at room position (1, 0, 1). If the generator did not undo the heading, the
    // result would turn with the plane.
    const auto uvOf = [](Vec3 world, float heading, float textureRotation, bool facingDown = false) {
        const Pose plane{{}, YawRotation(heading) * AngleAxis(facingDown ? 180 : 0, Axis::Right)};
        const Vec3 start = plane.Inverse() * Vec3(1, 0, 1);
        std::vector<Vec2> uvs;
        KavrelARPlaneMeshGenerator::GenerateUvs(uvs, plane, std::vector{plane.Inverse() * world}, {start.x, start.z},
                                                textureRotation);
        return uvs.at(0);
    };
    for (const float heading : {0.0F, 37.0F, 180.0F}) {
        // (3, 2) less the start (1, 1) is (2, 1). A quarter turn of the texture makes it (-1, 2),
        // and neither the heading nor a plane turned upside down may alter that.
        EXPECT_THAT(uvOf({3, 0, 2}, heading, 0), Near(Vec2(2, 1))) << heading;
        EXPECT_THAT(uvOf({3, 0, 2}, heading, 90), Near(Vec2(-1, 2))) << heading;
        EXPECT_THAT(uvOf({3, 0, 2}, heading, 0, true), Near(Vec2(2, 1))) << "facing down, " << heading;
        EXPECT_THAT(uvOf({3, 0, 2}, heading, 90, true), Near(Vec2(-1, 2))) << "facing down, " << heading;
    }
}

}  // namespace
}  // namespace kavrel
