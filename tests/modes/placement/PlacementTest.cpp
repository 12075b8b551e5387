/*
 * Drives the placing of catalogue objects in AR with published events, taps and camera moves, and
 * checks the outcome in the scene and on the real screens. An object enters through events,
 * follows the view until a tap sets it down, and can then be selected, moved, turned or deleted.
 * Hub, view, screens, light and camera are shared within a test, so one tap can change both an
 * object and the panels shown.
 */
#include <gmock/gmock.h>

#include "Records.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "core/ar/ARThermalControlManagement.h"
#include "core/events/messages/Messages.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "modes/placement/ui/ARPlaceScreens.h"
#include "support/ARUiTest.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::ARPlace {
namespace {

using test::Near;
using webprotocol::SaniMetadata;

/// The view with its real screens.
struct Placement : test::ARUiTest {
    // Main is initialised after the rotation and options screens because it takes both as
    // arguments. The floor lies at y = -1, the height of the points at which the tests set objects
    // down, and one frame passes before a test body starts.
    Placement() {
        screens->Loading->Init(hub, clock);
        screens->Rotation->Init(hub, engine.GetInput(), clock);
        screens->Options->Init(settings, rig.OcclusionManager, {light, rig.MainCamera});
        screens->Main->Init(hub, browser, view, *screens->Rotation, *screens->Options, thermal);
        Present(*screens);
        device.AddFloor({0, -1, 0});
        Step();
    }

    // The object is handed over inactive, with its mesh in a child named Part whose offset a later
    // test reads. The result is weak, so holding it does not keep a replaced or deleted object
    // alive.
    WeakRef<SceneObject> Arrive(SaniMetadata::MountingType mounting = SaniMetadata::Floor) {
        SceneObject& object = scene.CreateObject("Object");
        object.SetActive(false);
        object.CreateChild("Part").AddComponent<MeshRenderer>();
        hub.Publish(PreparationCompleteEvent(this));
        hub.Publish(NewGeometryDownloadedEvent(this, Records::Item("Object", mounting), &object));
        return &object;
    }

    WeakRef<SceneObject> Place(Vec3 point, SaniMetadata::MountingType mounting = SaniMetadata::Floor) {
        auto object = Arrive(mounting);
        TapAt(point);
        return object;
    }

    /// What a frame draws: the loading panel, the controls to set an object down, or the main screen.
    QString Drawn(bool pictureWhole) {
        // The loading panel is looked for first, so it wins if both panels are present, and "main"
        // stands for neither.
        QString drawn;
        StepPicture(pictureWhole, [&] {
            drawn = Find("loadingPanel") ? "loading" : Find("moveModePanel") ? "move mode" : "main";
        });
        return drawn;
    }

    // Needs a live object that already has an Outline beneath it, since neither the reference nor
    // the component is checked for null.
    static bool IsOutlined(const WeakRef<SceneObject>& object) {
        return object->GetComponentInChildren<Outline>()->IsEnabled();
    }
    bool IsChecked(const QString& toggle) const { return Find(toggle)->property("checked").toBool(); }

    const Vec3 left{-1, -1, 2};
    const Vec3 right{2, -1, 2};
    ARPlaceView::Settings settings{.SnapToWall = true, .RotateToWall = true};
    ARWorldLowestHighestPlaneDetection detection{rig.PlaneManager};
    ARPlaceView& view = scene.CreateObject("View").AddComponent<ARPlaceView>(hub, rig, detection, input, settings);
    Light& light = scene.CreateObject("Light").AddComponent<Light>();
    ARThermalControlManagement thermal{nullptr, nullptr, nullptr};
    ItemDirectoryBrowser browser;
    std::unique_ptr<ARPlaceScreens> screens = ui.Create<ARPlaceScreens>("Kavrel.Placement", "PlacementScreens");
};

TEST_F(Placement, ANewObjectFollowsTheCentreFacingTheCameraUntilATap) {
    const auto object = Arrive();
    LookAt(right);
    EXPECT_THAT(object->Position(), Near(right));
    // Seen from the origin, x = 2 and z = 2 lie at a yaw of 45 degrees, and the object is turned
    // by a further 180 to face the camera: 225.
    EXPECT_NEAR(Yaw(object->Rotation()), 225, 0.01);
    EXPECT_TRUE(Find("moveModePanel") && !Find("catalogueButton"));
    EXPECT_FALSE(IsOutlined(object));

    LookAt({0, 1, 1});
    EXPECT_THAT(object->Position(), Near(right)) << "no floor in sight";

    TapAt(left);
    LookAt(right);
    EXPECT_THAT(object->Position(), Near(left));
    EXPECT_TRUE(Find("moveButton") && !Find("moveModePanel"));
    EXPECT_TRUE(IsOutlined(object));
}

TEST_F(Placement, TheControlsToSetANewObjectDownComeInTheFrameThatFirstDrawsIt) {
    hub.Publish(DataDownloadStartedEvent(this, {}));
    Arrive();
    for (int waiting = 0; waiting < 3; ++waiting) EXPECT_EQ(Drawn(false), "loading") << "frame " << waiting;
    EXPECT_EQ(Drawn(true), "move mode");
}

TEST_F(Placement, OnlyWallObjectsAndBidetsHangAtTheirMountingHeight) {
    // The record has a mounting height of 850, a pivot of 0.5 and a height of 600 millimetres, so
    // a hung object's bottom is at 0.85 - 0.5 * 0.6 = 0.55 metres. The other two offsets are half
    // the width of 400 and half the depth of 500.
    for (const auto& [mounting, bottom] : {std::pair{SaniMetadata::Wall, 0.55F},
                                           {SaniMetadata::Bidet, 0.55F},
                                           {SaniMetadata::FloorWall, 0},
                                           {SaniMetadata::WashBasin, 0}}) {
        const auto object = Place({0, -1, 2}, mounting);
        EXPECT_THAT(object->Find("Part")->LocalPosition(), Near(Vec3(0.2F, bottom, -0.25F)));

        // The object faces the camera, so its front is 0.25 nearer than its position. A tap 0.2
        // below the bottom has to miss and deselect, while one 0.58 above it lands just under the
        // top at 0.6.
        const Vec3 frontBottom = object->Position() + Vec3(0, bottom, -0.25F);
        TapAt(frontBottom - Axis::Up * 0.2F);
        EXPECT_FALSE(IsOutlined(object));
        TapAt(frontBottom + Axis::Up * 0.58F);
        EXPECT_TRUE(IsOutlined(object));
        view.DeleteSelection();
    }
}

TEST_F(Placement, ATapSelectsOneObjectOrNone) {
    const auto first = Place(left);
    const auto second = Place(right);
    EXPECT_TRUE(!IsOutlined(first) && IsOutlined(second));

    LookAt(left + Axis::Right * 0.3F);
    // The camera looks at the floor 0.3 beside the object while the tap lands on it, so the pick
    // has to follow the tapped point and not the middle of the screen.
    Tap(Vec2(rig.MainCamera.WorldToScreenPoint(left + Axis::Up * 0.3F)));
    EXPECT_TRUE(IsOutlined(first) && !IsOutlined(second));

    TapAt({0, -1, 1});
    EXPECT_FALSE(IsOutlined(first) || Find("moveButton"));

    // With nothing to move, the next tap still selects.
    view.SetMoveMode(true);
    TapAt(right + Axis::Up * 0.3F);
    EXPECT_TRUE(IsOutlined(second));
}

TEST_F(Placement, TheSelectionIsTurnedMovedAndAfterAQuestionDeleted) {
    const auto other = Place(left);
    const auto object = Place({0, -1, 2});
    Click("rotateButton");
    Drag("rotationDrum", {110, 0});
    PressEscape();
    // Set down straight ahead, the object starts at 180 degrees, so dragging the drum by 110 has
    // turned it by 40.
    EXPECT_NEAR(Yaw(object->Rotation()), 220, 0.01);

    Click("moveButton");
    LookAt(right);
    Click("exitMoveModeButton");
    LookAt(left);
    EXPECT_THAT(object->Position(), Near(right));
    // A move keeps the yaw that was set by hand; a newly arrived object would face the camera here
    // at 225.
    EXPECT_NEAR(Yaw(object->Rotation()), 220, 0.01);

    Click("deleteButton");
    Click("cancelButton");
    EXPECT_TRUE(object);
    Click("deleteButton");
    Click("confirmButton");
    EXPECT_TRUE(other && !object);
    EXPECT_FALSE(Find("deleteButton"));
}

TEST_F(Placement, AnObjectThatWasNeverSetDownIsReplacedOrDiscarded) {
    const auto placed = Place(left);
    const auto first = Arrive();
    const auto second = Arrive();
    Step();
    EXPECT_TRUE(!first && second);

    // Leaving move mode discards an object that has never been set down, whereas the same button
    // leaves an already placed one at its new spot.
    Click("exitMoveModeButton");
    EXPECT_TRUE(placed && !second);
    EXPECT_TRUE(Find("catalogueButton") && !Find("moveButton"));
}

TEST_F(Placement, TheRotationPanelGivesWayToASelectionChangeAndToADownloadsEnd) {
    const auto object = Place(left);
    Click("rotateButton");
    // The tap hits the object that is already selected: the panel closes all the same, and the
    // selection stays.
    TapAt(left + Axis::Up * 0.3F);
    EXPECT_TRUE(!Find("rotationDrum") && Find("rotateButton"));

    Click("rotateButton");
    hub.Publish(DataDownloadStartedEvent(this, {}));
    EXPECT_TRUE(Find("loadingPanel"));
    hub.Publish(DownloadErrorEvent(this));
    EXPECT_TRUE(Find("errorPanel") && !Find("loadingPanel") && !Find("rotationDrum"));
    Advance(Seconds(2.1));
    EXPECT_FALSE(Find("errorPanel"));
    EXPECT_TRUE(IsOutlined(object));

    Click("rotateButton");
    Arrive();
    Step();
    EXPECT_TRUE(Find("moveModePanel") && !Find("rotationDrum") && !Find("catalogueButton"));
}

TEST_F(Placement, TheOptionsShowAndSetQualityAndOcclusion) {
    device.Supported.EnvironmentDepth = true;
    Click("optionsButton");
    EXPECT_TRUE(IsChecked("lowQualityToggle"));
    for (const char* locked : {"snapToWallToggle", "rotateToWallToggle"}) {
        EXPECT_FALSE(IsChecked(locked) || Find(locked)->isEnabled());
    }

    Click("highQualityToggle");
    EXPECT_TRUE(light.Shadows == LightShadows::Soft && rig.MainCamera.AmbientOcclusion);
    Click("lowQualityToggle");
    EXPECT_TRUE(light.Shadows == LightShadows::None && !rig.MainCamera.AmbientOcclusion);
    Click("mediumQualityToggle");
    EXPECT_TRUE(light.Shadows == LightShadows::Soft && !rig.MainCamera.AmbientOcclusion);
    Click("occlusionToggle");
    EXPECT_EQ(device.Configuration.Depth, EnvironmentDepthMode::Best);

    // The panel goes with the main screen, and stays away when that is back.
    Place(left);
    EXPECT_FALSE(Find("optionsPanel"));
    device.Supported.EnvironmentDepth = false;
    Click("optionsButton");
    EXPECT_TRUE(IsChecked("mediumQualityToggle"));
    EXPECT_FALSE(Find("occlusionToggle")->isEnabled());

    Click("closeButton");
    const test::LogCapture log;
    screens->Options->Show();
    EXPECT_TRUE(log.Contains("Use Enable() method!"));
}

// A quality is shown only where the light and the camera match it whole, and opening the panel applies it.
TEST_F(Placement, TheOptionsTakeTheQualityThatTheSceneHas) {
    struct Case {
        LightShadows Shadows;
        bool Occlusion;
        QString Checked;
        LightShadows Then;
    };
    // Hard shadows without ambient occlusion are shown as low, and opening the panel turns them
    // off to match. With ambient occlusion they fit no quality, so nothing is changed.
    for (const auto& [shadows, occlusion, checked, then] : {Case{LightShadows::Hard, false, "low", LightShadows::None},
                                                            {LightShadows::Hard, true, "", LightShadows::Hard},
                                                            {LightShadows::Soft, true, "high", LightShadows::Soft}}) {
        SCOPED_TRACE(checked.toStdString());
        light.Shadows = shadows;
        rig.MainCamera.AmbientOcclusion = occlusion;
        Click("optionsButton");
        for (const QString level : {"low", "medium", "high"}) {
            EXPECT_EQ(IsChecked(level + "QualityToggle"), level == checked) << level.toStdString();
        }
        EXPECT_EQ(light.Shadows, then);
        EXPECT_EQ(rig.MainCamera.AmbientOcclusion, occlusion);
        Click("closeButton");
    }
}

}  // namespace
}  // namespace kavrel::ARPlace
