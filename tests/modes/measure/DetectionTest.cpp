/*
 * Feeds simulated planes and brightness to the detectors of the measuring mode and checks what
 * they conclude about floor, light, plane edges and room corners. Changes made through `device`
 * reach the detectors only with the next Step(), so each test alternates between changing the
 * world and stepping. Detectors are built before the planes they should notice and are then
 * observed through their properties, meshes or published events.
 */
#include <gmock/gmock.h>

#include "core/ar/AREnvironmentMappedEvent.h"
#include "engine/graphics/Shaders.h"
#include "modes/measure/detection/AREdgeDetection.h"
#include "modes/measure/detection/ARFeatheredPlaneMeshVisualizer.h"
#include "modes/measure/detection/ARLightConditionDetection.h"
#include "modes/measure/detection/ARMeasureRaycaster.h"
#include "modes/measure/detection/ARStableFloorPlaneDetection.h"
#include "support/ARTest.h"
#include "support/Matchers.h"

namespace kavrel::ARMeasure {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Detection : public test::ARTest {
protected:
    ARWorldLowestHighestPlaneDetection floor{rig.PlaneManager};
};

TEST_F(Detection, TheRayFindsOnlyTheFloorEvenBehindATable) {
    ARMeasureRaycaster raycaster(rig.RaycastManager, floor, rig.MainCamera);
    device.AddWall({0, 0, 1}, -Axis::Forward);
    // The line from the origin to this point passes (0, -0.7, 1), which is on the wall and also
    // the middle of the table added below. Neither may be taken for the floor.
    LookAt({0, -1.4F, 2});
    raycaster.DoRaycast(engine.ScreenCenter(), {});
    EXPECT_FALSE(raycaster.CurrentARMeasureRaycast());

    device.AddFloor();
    device.AddFloor({0, -0.7F, 1}, {1, 1});
    Step();
    raycaster.DoRaycast(engine.ScreenCenter(), {});
    EXPECT_THAT(raycaster.CurrentARMeasureRaycast().value().FloorPoint, Near(Vec3(0, -1.4F, 2), 1e-3F));
}

TEST_F(Detection, TheFloorIsAnnouncedOnceWhenItHasGrownLargeEnough) {
    // Nothing calls the detector directly. It works through the plane manager and the hub, and has
    // to stay alive for the whole test.
    const ARStableFloorPlaneDetection detection(rig.PlaneManager, hub);
    // A reference to the growing list, so it also shows events that are published later.
    const auto& mapped = messages.Collect<AREnvironmentMappedEvent>();
    const TrackableId plane = device.AddFloor();
    const TrackableId wall = device.AddWall({0, 0, 2}, -Axis::Forward);
    Step();
    device.ResizePlane(plane, {1, 1.5F});
    device.UpdatePlane(wall);
    Step();
    EXPECT_THAT(mapped, IsEmpty());

    // The floor grows twice more, but only one announcement may result, so the detector must
    // remember that it has made it.
    for (const float length : {2.0F, 3.0F}) {
        device.ResizePlane(plane, {1, length});
        Step();
    }
    ASSERT_EQ(mapped.size(), 1U);
    EXPECT_EQ(mapped[0].Content, plane);
}

TEST_F(Detection, TheLightIsJudgedByTheLastKnownBrightness) {
    const ARLightConditionDetection light(rig.CameraManager);
    // The order matters, as each reading builds on the one before. With no reading yet the light
    // counts as acceptable; 0.3 is too dark; a missing value then keeps that verdict; 0.31 is
    // enough. The first pair spells out its type, from which that of the other braced pairs
    // follows.
    for (const auto& [brightness, acceptable] :
         {std::pair<std::optional<float>, bool>({}, true), {0.3F, false}, {{}, false}, {0.31F, true}}) {
        device.World.Light.AverageBrightness = brightness;
        Step();
        EXPECT_EQ(light.LightConditionsAcceptable, acceptable);
    }
}

TEST_F(Detection, ThePlanesEdgeIsFeatheredAlsoAfterItGrewUnseen) {
    ARPlaneMeshVisualizer* look = nullptr;
    ARFeatheredPlaneMeshVisualizer* feathers = nullptr;
    rig.PlaneManager.PlaneTemplate = [&](SceneObject& plane) {
        look = &plane.AddComponent<ARPlaneMeshVisualizer>(Shaders::MakeFeatheredPlane(Color::White()));
        feathers = &plane.AddComponent<ARFeatheredPlaneMeshVisualizer>(*look);
    };
    // The mesh has the plane's four corners followed by its centre. At the centre the coordinate
    // is 0, and at the corners it is `u`, which the material must also receive as its shortest
    // mapping.
    const auto expectEdgeAt = [&](float u) {
        const auto edge = Near(Vec2(u, 0));
        EXPECT_THAT(look->GetMesh().Data().Uvs1, ElementsAre(edge, edge, edge, edge, Vec2(0)));
        EXPECT_NEAR(look->GetRenderer().SharedMaterial()->GetFloat(Shaders::Property::ShortestUVMapping), u, 1e-4);
    };
    const TrackableId plane = device.AddFloor({0, -1, 0}, {1.2F, 1.6F});
    Step();
    // A floor of 1.2 by 1.6 m has its corners 1 m from the centre (0.6, 0.8, 1). The feathered rim
    // is 0.2 m wide, so u = 1 / (1 - 0.2) = 1.25. The later size of 6 by 8 m gives 5 / 4.8 in the
    // same way.
    expectEdgeAt(1 / 0.8F);

    feathers->SetEnabled(false);
    device.ResizePlane(plane, {6, 8});
    Step();
    // No Step() follows, so switching the component on must itself catch up with the growth it
    // missed.
    feathers->SetEnabled(true);
    expectEdgeAt(5 / 4.8F);
}

class EdgeDetection : public Detection {
protected:
    EdgeDetection() { device.AddFloor(); }

    /// Each ends `gap` before the corner at x = 1, z = 2.
    TrackableId AddFrontWall(float gap = 0.01F) { return device.AddWall({-gap, 0, 2}, -Axis::Forward, {2, 2}); }
    TrackableId AddSideWall(float gap = 0.01F) { return device.AddWall({1, 0, 1 - gap}, -Axis::Right, {2, 2}); }

    // Declared before `detection`, which is given it on construction.
    AREdgeDetection::Settings settings;
    AREdgeDetection detection{rig.PlaneManager, floor, settings};
};

TEST_F(EdgeDetection, ACornerLastsUntilOneOfItsWallsGoes) {
    const TrackableId front = AddFrontWall();
    const auto oneCorner = ElementsAre(Field(&Edge::Point, Near(Vec3(1, -1.4F, 2), 0.01F)));
    for (const bool merged : {false, true}) {
        const TrackableId side = AddSideWall();
        device.UpdatePlane(front);
        Step();
        EXPECT_THAT(detection.Edges(), oneCorner);
        // A repeated update of a wall must not add the same corner a second time.
        device.UpdatePlane(front);
        Step();
        EXPECT_THAT(detection.Edges(), oneCorner);

        merged ? device.MergePlane(side, front) : device.RemovePlane(side);
        Step();
        // Updating the remaining wall must not bring the corner back.
        device.UpdatePlane(front);
        Step();
        EXPECT_THAT(detection.Edges(), IsEmpty());
    }
}

TEST_F(EdgeDetection, NearbyMeetingsAreOneCorner) {
    AddFrontWall();
    AddSideWall();
    // Meets the front wall at x = 0.9, only 0.1 m from the corner at x = 1. The two become one
    // corner at their mean, 0.95, with two intersections. The next wall meets it at x = -1 and
    // makes a corner of its own.
    device.AddWall({0.9F, 0, 0.99F}, -Axis::Right, {2, 2});
    device.AddWall({-1, 0, 0.99F}, Axis::Right, {2, 2});
    Step();
    ASSERT_EQ(detection.Edges().size(), 2U);
    EXPECT_THAT(detection.Edges()[0].Point, Near(Vec3(0.95F, -1.4F, 2), 0.01F));
    EXPECT_EQ(detection.Edges()[0].PlaneIntersections.size(), 2U);
}

TEST_F(EdgeDetection, DistantAndUnclassifiedPlanesMakeNoCorner) {
    AddFrontWall(0.06F);
    AddSideWall(0.06F);
    Step();
    EXPECT_THAT(detection.Edges(), IsEmpty());

    // Set after the detector was built, so it has to take effect on a running one. The new walls
    // end 1 cm from the corner, close enough to form one, which leaves their classification as the
    // reason that none appears.
    settings.UsePlaneClassificationDuringEdgeDetection = true;
    AddFrontWall();
    device.UpdatePlane(AddSideWall()).Classification = PlaneClassification::Door;
    Step();
    EXPECT_THAT(detection.Edges(), IsEmpty());
}

}  // namespace
}  // namespace kavrel::ARMeasure
