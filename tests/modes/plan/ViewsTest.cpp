/*
 * Checks the two ways the plan mode shows a project: as a small model standing on its print, and
 * as a full-size room around the user. Opening a project runs the download through the event hub
 * into the views; the tests then move the simulated device, run frames, and look at scene objects
 * and published messages. Box gives real metres, while object positions and probe sizes count 100
 * units to the metre. ARToggleMode::Left is the plan view and Right the full-size one. Settings
 * that shape the views are changed before the project opens.
 */
#include <gmock/gmock.h>

#include "PlanTest.h"
#include "core/ar/AREnvironmentMappedEvent.h"
#include "core/events/messages/TooltipMessages.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ReflectionProbe.h"
#include "support/GlbBuilder.h"
#include "support/Matchers.h"

namespace kavrel::test {
namespace {

using namespace ARPlan;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The result is the mean of the samples so far: x = (5 + 5.3 + 5) / 3 = 5.1 and y = 0.3 / 3 = 0.1.
// The sample at 5.6 lies about 0.51 from that mean, beyond the limit of 0.4, so averaging starts
// again from it alone.
TEST(AnchorStabilizer, AveragesUntilASampleIsTooFarOff) {
    AnchorStabilizer stabilizer(0.4F, 2);
    stabilizer.StabilizePosition({5, 0, 0});
    stabilizer.StabilizePosition({5.3F, 0, 0});
    EXPECT_THAT(stabilizer.StabilizePosition({5, 0.3F, 0}), Near(Vec3(5.1F, 0.1F, 0)));
    EXPECT_THAT(stabilizer.StabilizePosition({5.6F, 0, 0}), Near(Vec3(5.6F, 0, 0)));

    // Angles have their own limit of 2 degrees. From the mean of 358.5 to 1 is a turn of 2.5
    // degrees even when counted across 360, so this sample too replaces the mean.
    stabilizer.StabilizeAngle({0, 358, 0});
    EXPECT_THAT(stabilizer.StabilizeAngle({0, 359, 0}), Near(Vec3(0, 358.5F, 0)));
    EXPECT_THAT(stabilizer.StabilizeAngle({0, 1, 0}), Near(Vec3(0, 1, 0)));
}

// The heading about y is kept, the roll about z is dropped, and the tilt about x goes to 0 or -90,
// whichever is near: 4 and -5 become 0, -80 becomes -90.
TEST(KavrelARImageAnchor, SnapsAPrintToLieFlatOrStandUpright) {
    for (const auto& [seen, snapped] :
         {std::pair(Vec3(4, 37, -3), Vec3(0, 37, 0)), std::pair(Vec3(-5, 200, 2), Vec3(0, 200, 0)),
          std::pair(Vec3(-80, 20, 0), Vec3(-90, 20, 0))}) {
        const Quat rotation = KavrelARImageAnchor::SnapAngle(Euler(seen));
        // Rotations are compared by what they do to a vector, because a quaternion and its
        // negative stand for the same turn.
        EXPECT_THAT(rotation * Vec3(1, 2, 3), Near(Euler(snapped) * Vec3(1, 2, 3), 0.01F));
    }
}

class OnThePlan : public PlanTest {
protected:
    // Looks at the table from the offset, runs one frame, and lists the walls that cast nothing
    // but shadows, in the order North, South, West. Such a wall is still an active object, so
    // FindObject has to find it; the renderer's shadow mode tells whether it is drawn.
    QStringList HiddenWallsSeenFrom(Vec3 offset) {
        device.PlaceCamera(table + offset, table);
        Step();
        QStringList hidden;
        for (const char* wall : {"North", "South", "West"}) {
            const auto& renderer = *engine.FindObject(wall)->GetComponent<MeshRenderer>();
            if (renderer.Shadows == ShadowCasting::ShadowsOnly) hidden.append(wall);
        }
        return hidden;
    }

    const Vec3 table{1, -0.5F, 2};
    // The print is in view before any project opens. It is initialised from table, which therefore
    // has to be declared first.
    TrackableId print = device.AddImage("Print", {table});
};

// The model is the room at 1:25, centred on the print: 4 m of width become 0.16 and 2.5 m of
// height 0.1. North, at the far side of the 3 m depth, ends up 0.06 behind the centre.
TEST_F(OnThePlan, TheModelStandsOnItsPrintAndOpensTowardsTheViewer) {
    Open("1");
    EXPECT_THAT(Box("North").Min, Near(table + Vec3(-0.08F, 0, 0.06F)));
    EXPECT_THAT(Box("North").Size(), Near(Vec3(0.16F, 0.1F, 0)));
    EXPECT_NEAR(Box("West").Center().x, table.x - 0.08F, 1e-4);
    EXPECT_FALSE(engine.FindObject("Ceiling"));
    EXPECT_FLOAT_EQ(engine.FindObject("Light")->GetComponent<Light>()->Range, 40);

    // The walls between the camera and the room are the ones hidden: South from the front, South
    // and West from the front left, North from behind. From almost straight above no wall is in
    // the way.
    EXPECT_THAT(HiddenWallsSeenFrom({0, 0.4F, -0.4F}), ElementsAre("South"));
    EXPECT_THAT(HiddenWallsSeenFrom({-0.4F, 0.3F, -0.3F}), ElementsAre("South", "West"));
    EXPECT_THAT(HiddenWallsSeenFrom({0, 0.4F, 0.4F}), ElementsAre("North"));
    EXPECT_THAT(HiddenWallsSeenFrom({0, 0.5F, -0.001F}), IsEmpty());
}

// Were an empty name matched against the scene, it would hit the unnamed group node and take the
// floor and the ceiling with it. As no ceiling is named now, the ceiling stays visible, unlike in
// the ordinary model.
TEST_F(OnThePlan, AnEmptyNameInTheRoomDescriptionNamesNoObject) {
    Offer("1", Json::object(), {{"CeilingName", ""}, {"CeilingConnectedObjects", {""}}});
    GlbBuilder glb;
    // Depth is negative in the file: z = -3 here is z = 3 in the scene.
    glb.AddPolygon("Floor 1", {{0, 0, 0}, {4, 0, 0}, {4, 0, -3}, {0, 0, -3}});
    glb.AddPolygon("Ceiling", {{0, 2.5F, 0}, {4, 2.5F, 0}, {4, 2.5F, -3}, {0, 2.5F, -3}});
    // Exporters leave group nodes unnamed.
    glb.Root["scenes"][0]["nodes"] = {glb.Add("nodes", {{"children", {0, 1}}})};
    // This has to follow Offer, which serves the whole project afresh and would replace this
    // scene.
    http.Reply(Address("scene"), glb.Pack());

    Open("1");
    EXPECT_TRUE(engine.FindObject("Floor 1"));
    EXPECT_TRUE(engine.FindObject("Ceiling"));
}

// The model eases towards a moved print instead of jumping, but appears directly on a print that
// is found again.
TEST_F(OnThePlan, TheModelGlidesAfterItsPrintAndReturnsWithIt) {
    Open("1");
    const Vec3 moved = table + Vec3(0.1F, 0, 0);
    device.Image(print).CenterPose = {moved, YawRotation(90)};
    Step(3);
    const SceneObject& anchor = *engine.FindObject("Room Anchor");
    // After three frames the anchor has covered 2.6 of the 10 units from 100 to 110, and 5 of the
    // 90 degrees.
    EXPECT_NEAR(anchor.Position().x, 102.6, 0.1);
    EXPECT_NEAR(Yaw(anchor.Rotation()), 5, 0.1);
    Advance(1s);
    // Once it has arrived, the quarter turn has carried North from +z to +x: 0.06 beside the
    // centre, and 0.05 up, which is half its height.
    EXPECT_THAT(Box("North").Center(), Near(moved + Vec3(0.06F, 0.05F, 0)));

    device.RemoveImage(print);
    Step(2);
    EXPECT_FALSE(engine.FindObject("North"));
    device.AddImage("Print", {table});
    Step();
    // A single frame is enough here, so the model does not glide over from where it was last seen.
    EXPECT_THAT(Box("Floor 1").Center(), Near(table));
}

// The print is in view throughout, yet a project that starts at full scale gets no anchor until
// the switch to the plan view.
TEST_F(OnThePlan, ThePrintCountsOnlyInThePlanViewAndForTheLatestProject) {
    anchorSettings.SpawnImageCenterPrefab = true;
    Offer("1", {{"StartsInOneToOneMode", true}});
    Open("1");
    EXPECT_EQ(CountObjects("Room Anchor"), 0);
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Left));
    Step();
    EXPECT_TRUE(engine.FindObject("Floor 1"));

    Open("2");
    EXPECT_THAT(Box("Floor 2").Center(), Near(table));
    // CountObjects includes hidden objects, so these counts prove that the first project's model
    // is gone and that the second did not add another anchor or centre marker.
    EXPECT_EQ(CountObjects("Floor 1"), 0);
    EXPECT_EQ(CountObjects("Room Anchor"), 1);
    EXPECT_EQ(CountObjects("ARImageAnchorImageCenter"), 1);
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Right));
    EXPECT_FALSE(engine.FindObject("Floor 2") || engine.FindObject("ARImageAnchorImageCenter"));
}

// Unlike OnThePlan, this starts without a print in view, so that the search for it can be
// observed.
class LookingForThePrint : public PlanTest {};

TEST_F(LookingForThePrint, IsSaidOnlyWhileThePlanViewHasAProjectAndHasNotFoundItsPrint) {
    // Collect comes before the first project opens, and said reads the growing list anew at each
    // call, so each expectation covers the whole history.
    const auto& sought = messages.Collect<PrintSoughtEvent>();
    const auto said = [&] {
        std::vector<bool> values;
        for (const PrintSoughtEvent& message : sought) values.push_back(message.Content);
        return values;
    };
    Open("1");
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Right));
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Left));
    EXPECT_THAT(said(), ElementsAre(true, false, true));

    device.AddImage("Print", {{1, -0.5F, 2}});
    Step();
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Right));
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Left));
    // Finding the print adds one false. Leaving the plan view and coming back adds nothing, since
    // the model already has its place.
    EXPECT_THAT(said(), ElementsAre(true, false, true, false)) << "found, and still standing on it";

    Offer("2", Json::object(), {{"WallInfos", nullptr}});
    Open("2");
    EXPECT_EQ(messages.Count<DownloadErrorEvent>(), 1);
    EXPECT_THAT(said(), ElementsAre(true, false, true, false)) << "no project to look for";
}

TEST_F(OnThePlan, ACopyOfTheModelCanStandInForIt) {
    anchorSettings.IsPrespawnedObject = false;
    Open("1");
    // The count takes in hidden objects as well, whereas Box measures the first active one, which
    // has to lie on the print.
    EXPECT_EQ(CountObjects("Floor 1"), 3);
    EXPECT_THAT(Box("Floor 1").Center(), Near(table));
    EXPECT_TRUE(engine.FindObject("Light")->GetComponent<Light>());
}

// Small moves leave the probe where it is: 0.19 m does not shift it, 0.25 m in all does. The
// number of probes has to stay the same, so the probe is moved and not joined by a second one.
TEST_F(OnThePlan, OneProbeFollowsTheModelWhenItMovesFar) {
    device.Panorama = QImage(8, 4, QImage::Format_RGB32);
    device.Panorama.fill(Qt::red);
    Open("1");
    const SceneObject& probe = *engine.FindObject("Reflection probe retarget");
    EXPECT_TRUE(probe.GetComponent<ReflectionProbe>()->CustomTexture);
    const std::size_t probes = rig.EnvironmentProbeManager.Trackables().size();

    device.Image(print).CenterPose.Position.x += 0.19F;
    Advance(1s);
    EXPECT_THAT(probe.Position(), Near(table * 100.0F));
    device.Image(print).CenterPose.Position.x += 0.06F;
    Advance(1s);
    EXPECT_GT(probe.Position().x, 120);
    EXPECT_EQ(rig.EnvironmentProbeManager.Trackables().size(), probes);
}

TEST_F(OnThePlan, ADeviceThatPlacesNoProbesGetsAFixedReflection) {
    device.Supported.ManualProbePlacement = false;
    Open("1");
    const SceneObject* probe = engine.FindObject("StaticReflection");
    ASSERT_TRUE(probe);
    EXPECT_THAT(probe->Position(), Near(table * 100.0F));
}

// Both projects start at full scale and the first is open. The floor lies 1.4 m below the origin
// and, at 1 by 1 m, is still too small to count as mapped.
class AtFullScale : public PlanTest {
protected:
    void SetUp() override {
        for (const char* id : {"1", "2"}) Offer(id, {{"StartsInOneToOneMode", true}});
        Open("1");
    }

    void GrowFloor(Vec2 size) {
        device.ResizePlane(floor, size);
        Step();
    }

    TrackableId floor = device.AddFloor({0, -1.4F, 0}, {1, 1});
};

// A tap places nothing while the floor is 2.9 by 1 m. Growing on through 3 by 1 to 4 by 4 has to
// announce the mapped floor and show the hint once, not at each change.
TEST_F(AtFullScale, OnceTheFloorIsMappedATapPutsTheRoomAroundTheUser) {
    device.AddFloor({1, -0.7F, 2}, {1, 1});
    device.PlaceCamera({1, 0, 2}, {5, -1, 2});
    GrowFloor({2.9F, 1});
    Tap();
    EXPECT_FALSE(planeAnchor.RoomPlaced());
    GrowFloor({3, 1});
    GrowFloor({4, 4});
    EXPECT_EQ(messages.Count<AREnvironmentMappedEvent>(), 1);
    EXPECT_EQ(messages.Count<ShowOneToOneModeTooltipEvent>(), 1);
    EXPECT_TRUE(engine.FindObject("AR Plane"));

    // The room is centred on the user at x = 1, z = 2, wherever the screen is tapped. Looking
    // along +x, North stands half the depth ahead, at 1 + 1.5 = 2.5, and spans z from 0 to 4.
    Tap({10, 10});
    // On the floor and not on the table, with north ahead and west to the left.
    EXPECT_THAT(Box("North").Min, Near(Vec3(2.5F, -1.4F, 0)));
    EXPECT_THAT(Box("North").Size(), Near(Vec3(0, 2.5F, 4)));
    EXPECT_NEAR(Box("West").Center().z, 4, 1e-4);
    EXPECT_TRUE(engine.FindObject("Ceiling"));
    EXPECT_THAT(engine.FindObject("Room Light")->Position(), Near(Vec3(100, 60, 200), 0.01F));
    EXPECT_FLOAT_EQ(engine.FindObject("Room Light")->GetComponent<Light>()->Range, 400);
    EXPECT_THAT(engine.FindObject("Reflection probe")->GetComponent<ReflectionProbe>()->Size,
                Near(Vec3(400, 250, 300)));
    // Once the room stands, further growth of the floor must not bring the plane's visual back.
    GrowFloor({5, 5});
    EXPECT_FALSE(engine.FindObject("AR Plane"));

    EXPECT_TRUE(lifecycle.KeepScreenAwake);
    CloseScene();
    EXPECT_FALSE(lifecycle.KeepScreenAwake);
}

TEST_F(AtFullScale, ThePlaceIsKeptUntilANewAnchorHolds) {
    GrowFloor({4, 4});
    Tap();
    device.PlaceCamera({1, 0, 0}, {1, 0, 5});
    Tap();
    // The second tap moves the room to the user's new position and leaves one anchor, so the
    // earlier one was removed.
    EXPECT_EQ(rig.AnchorManager.Trackables().size(), 1);
    EXPECT_THAT(Box("Floor 1").Center(), Near(Vec3(1, -1.4F, 0)));

    device.RefusesAnchors = true;
    device.PlaceCamera({0, 0, 0}, {0, 0, 5});
    Tap();
    // Still two: the refused tap neither reports a placement nor moves the room. The next project
    // then takes over the same place without a tap.
    EXPECT_EQ(messages.Count<OneToOneRoomPlacedEvent>(), 2);
    Open("2");
    EXPECT_THAT(Box("Floor 2").Center(), Near(Vec3(1, -1.4F, 0)));
}

// The second project fails to load because its WallInfos are null. From then on neither mapping
// the floor, tapping nor switching views may act as if there were a room.
TEST_F(AtFullScale, WithoutARoomNoHintSpeaksOfOneAndATapPlacesNothing) {
    Offer("2", {{"StartsInOneToOneMode", true}}, {{"WallInfos", nullptr}});
    Open("2");
    EXPECT_EQ(messages.Count<DownloadErrorEvent>(), 1);
    GrowFloor({4, 4});
    Tap();
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Left));
    hub.Publish(ARModeSwitchEvent(this, ARToggleMode::Right));
    EXPECT_EQ(messages.Count<ShowOneToOneModeTooltipEvent>(), 0);
    EXPECT_EQ(messages.Count<OneToOneRoomPlacedEvent>(), 0);
    EXPECT_FALSE(planeAnchor.RoomPlaced());
}

TEST_F(AtFullScale, APlacedRoomStepsAsideForTheScannerAndThePlanView) {
    // No frame runs between publishing and looking, so the view has to react within the publishing
    // itself.
    const auto showsAfter = [&](const IEventMessage& message) {
        hub.Publish(message);
        return engine.FindObject("Floor 1") != nullptr;
    };
    EXPECT_FALSE(showsAfter(QRCodeScanningStateChanged(this, false)));
    GrowFloor({4, 4});
    Tap();
    EXPECT_FALSE(showsAfter(QRCodeScanningStateChanged(this, true)));
    EXPECT_TRUE(showsAfter(QRCodeScanningStateChanged(this, false)));
    EXPECT_FALSE(showsAfter(ARModeSwitchEvent(this, ARToggleMode::Left)));
    // The scanner closing must not bring the room back while the plan view is active; the switch
    // back does that.
    EXPECT_FALSE(showsAfter(QRCodeScanningStateChanged(this, false)));
    EXPECT_TRUE(showsAfter(ARModeSwitchEvent(this, ARToggleMode::Right)));

    // Disabled, the view takes neither taps nor messages any more.
    engine.FindObject("One To One View")->GetComponent<OneToOneView>()->SetEnabled(false);
    EXPECT_FALSE(input.Player.IsEnabled());
    // The same message hid the room while the view was enabled.
    EXPECT_TRUE(showsAfter(QRCodeScanningStateChanged(this, true)));
}

}  // namespace
}  // namespace kavrel::test
