/*
 * Draws a room's outline corner by corner and checks that buttons, readings, labels and the arrow
 * follow it. Offered() sums up the visible buttons in one string, and TextOf() reads the values at
 * the reticle. Tests that care about the very frame in which something changes use StepPicture(),
 * which runs a callback for a frame and is told whether the picture is whole; the others use the
 * ordinary gestures of the fixture.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "MeasureFixture.h"
#include "support/Matchers.h"

namespace kavrel::ARMeasure {
namespace {

using test::Near;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MeasuringTheOutline : public MeasureFixture {
protected:
    explicit MeasuringTheOutline(bool firstFrame = true) : MeasureFixture(firstFrame) {}

    // The names keep the order of the list here, whatever the layout of the screen, so results
    // compare as plain strings such as "undo clearRoom".
    QString Offered() const {
        QStringList names{"undo", "clearRoom", "closeRoom", "shareRoom", "apertureMeasurement"};
        names.removeIf([this](const QString& name) { return !Find(name + "Button"); });
        return names.join(' ');
    }
};

class OpeningTheMode : public MeasuringTheOutline {
protected:
    // Skips the fixture's first frame, so the test itself sees the earliest ones.
    OpeningTheMode() : MeasuringTheOutline(false) {}
};

TEST_F(OpeningTheMode, NothingIsOfferedForARoomBeforeThePictureShowsIt) {
    // On a first launch the picture may take a while to show anything at all.
    for (int frame = 0; frame < 3; ++frame) {
        // The question mark makes the test fail if the callback is never run.
        QString drawn = "?";
        StepPicture(false, [&] { drawn = Offered(); });
        EXPECT_EQ(drawn, "") << "frame " << frame;
    }
    EXPECT_THROW(Click("shareRoomButton"), std::logic_error);
    EXPECT_THROW(Click("apertureMeasurementButton"), std::logic_error);
    EXPECT_THAT(http.Requests, IsEmpty());
    EXPECT_EQ(Offered(), "");
}

TEST_F(MeasuringTheOutline, ButtonsAndReadingsFollowTheCorners) {
    // Aimed above the floor, so this tap sets no corner and no button appears.
    TapAt({0, 1, 2});
    LookAt(At(0, 1));
    EXPECT_EQ(Offered(), "");
    EXPECT_FALSE(Find("lengthText"));

    Tap();
    LookAt(At(2, 1));
    EXPECT_EQ(Offered(), "undo");
    EXPECT_EQ(TextOf("lengthText"), "200 cm");
    EXPECT_FALSE(Find("angleText"));

    Tap();
    LookAt(At(2.07F, 2.5F));
    EXPECT_EQ(Offered(), "undo clearRoom");
    // The aim is 0.07 m aside and 1.5 m ahead of the last corner, which makes 1.502 m, shown as
    // 150 cm. It is off the right angle by atan(0.07 / 1.5), about 2.7°, and snapping makes that
    // 90°. Without snapping the reading is 87°.
    EXPECT_EQ(TextOf("lengthText") + TextOf("angleText"), "150 cm90°");

    Press("snappingButton");
    EXPECT_FALSE(Find("wallEdgeSnappingToggle")->isEnabled());
    Press("angleSnappingToggle");
    Press("closeButton");
    EXPECT_EQ(TextOf("angleText"), "87°");

    Tap();
    EXPECT_EQ(Offered(), "undo clearRoom closeRoom shareRoom");
    Press("closeRoomButton");
    EXPECT_EQ(Offered(), "undo clearRoom closeRoom shareRoom apertureMeasurement");
    EXPECT_FALSE(Find("lengthText"));
    // Undo opens the closed room again, so openings are no longer offered, while all the corners
    // stay.
    Press("undoButton");
    EXPECT_EQ(Offered(), "undo clearRoom closeRoom shareRoom");
}

TEST_F(MeasuringTheOutline, ANewWallsLengthAndButtonsComeInTheFrameThatFirstDrawsIt) {
    TapAt(At(0, 1));
    TapAt(At(2, 1));
    LookAt(At(2, 2));
    // What the frame draws: the buttons and the length at the reticle.
    const auto frame = [&](bool pictureWhole) {
        QString drawn;
        StepPicture(pictureWhole, [&] { drawn = Offered() + " / " + TextOf("lengthText"); });
        return drawn;
    };
    // The third corner's wall takes the picture a few frames to get ready.
    for (const auto phase : {PointerEvent::Phase::Pressed, PointerEvent::Phase::Released}) {
        // Press and release come in separate frames. Until the picture is whole, the buttons and
        // the length must go on showing the state before the tap.
        engine.GetInput().Post({phase, engine.ScreenCenter(), clock.Now()});
        EXPECT_EQ(frame(false), "undo clearRoom / 100 cm");
    }
    EXPECT_EQ(frame(false), "undo clearRoom / 100 cm");
    // The new corner is right under the reticle, so the next wall starts with a length of 0.
    EXPECT_EQ(frame(true), "undo clearRoom closeRoom shareRoom / 0 cm");
}

TEST_F(MeasuringTheOutline, TheDrawingFollowsUndoClearAndTheFloorsHeight) {
    for (const Vec3 corner : {At(0, 1), At(2, 1), At(2, 2)}) TapAt(corner);
    Press("undoButton");
    // Replaces the corner that was undone, so the second wall is 4 - 1 = 3 m long. The labels are
    // the three corner numbers and the two lengths.
    TapAt(At(2, 4));
    Advance(Seconds(0.2));
    EXPECT_THAT(Labels(), UnorderedElementsAre("1", "2", "3", "200 cm", "300 cm"));

    // The corners belong to the floor: when it sinks by 5 cm, the drawn wall must sink with it.
    device.UpdatePlane(floorPlane).CenterPose.Position.y -= 0.05F;
    Step();
    EXPECT_THAT(engine.FindObject("RoomSegmentPrefab")->GetComponent<LineRenderer>()->Positions,
                testing::ElementsAre(Near(At(0, 1, -0.05F), 1e-3F), Near(At(2, 1, -0.05F), 1e-3F)));

    Press("clearRoomButton");
    Press("cancelButton");
    EXPECT_EQ(room.RoomEdges.size(), 3U);
    Press("clearRoomButton");
    Press("confirmButton");
    Advance(Seconds(0.2));
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_THAT(device.World.Anchors, IsEmpty());
}

// Wall snapping is whatever the configuration for meshing can do; only without one do the settings have their say.
TEST_F(MeasuringTheOutline, TheSessionsConfigurationDecidesOnWallSnappingIfItHasOne) {
    ARMeasureRaycaster raycaster(rig.RaycastManager, floor, rig.MainCamera);
    struct Case {
        bool Before;
        std::optional<bool> Meshing;
        bool After;
    };
    // When the configuration says something about meshing, that overrides the earlier setting in
    // both directions; with no value the setting stays as it was.
    const Case cases[] = {
        {true, false, false}, {false, true, true}, {true, std::nullopt, true}, {false, std::nullopt, false}};
    for (const auto& [before, meshing, after] : cases) {
        ARMeasureReticle::Settings settings{.WallAndEdgeSnappingEnabled = before};
        // The reticle is a temporary, so the settings object it was given is what carries the
        // result. Angle snapping must come through unchanged.
        ARMeasureReticle(hub, raycaster, room, settings, Color::Black())
            .Initialize(scene.GetResources(), {.Meshing = meshing});
        EXPECT_EQ(settings.WallAndEdgeSnappingEnabled, after)
            << before << ' ' << (meshing ? *meshing ? "meshing" : "not meshing" : "no configuration");
        EXPECT_TRUE(settings.AngleSnappingEnabled);
    }
}

TEST_F(MeasuringTheOutline, TheArrowPointsAtTheLostReticleWhileTheRoomIsOpen) {
    for (const Vec3 corner : {At(0, 1), At(2, 1), At(2, 3)}) TapAt(corner);
    struct Case {
        Vec3 Reticle;
        float Turn;  ///< clockwise from straight down
    };
    // Points behind the viewer, at z = -9, are included: the arrow must still point down or to the
    // proper side. A reticle lost on the left turns it clockwise, one on the right the other way.
    for (const auto [reticle, turn] : {Case{At(0, 2), 0}, {At(0, -9), 0}, {At(-4, 1), 80}, {At(4, -9), -80}}) {
        LookAt(reticle);
        EXPECT_FALSE(Find("outOfViewArrow"));
        // Looks just above the horizontal, so the ray never meets the floor and the reticle stays
        // where it was.
        LookAt({0, 0.001F, 1});
        ASSERT_TRUE(Find("outOfViewArrow"));
        EXPECT_NEAR(Find("outOfViewArrow")->rotation(), turn, 2);
    }
    // The view still misses the floor here, so it is the closing of the room that removes the
    // arrow.
    Press("closeRoomButton");
    EXPECT_FALSE(Find("outOfViewArrow"));
}

}  // namespace
}  // namespace kavrel::ARMeasure
