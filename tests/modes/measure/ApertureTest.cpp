/*
 * Measures doors and windows on the first wall of a closed room by looking and tapping as a user
 * would. The fixture draws the outline and opens the aperture panel; Start() then selects the wall
 * and picks the kind of opening, and further taps set its edges. Results are read from the room,
 * from the drawn objects and labels, and from the count of finished events.
 */
#include <gmock/gmock.h>

#include "MeasureFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/Matchers.h"

namespace kavrel::ARMeasure {
namespace {

using test::Near;
using testing::Contains;
using testing::IsEmpty;

// The wall used here lies at z = 2 and runs from x = -2 to x = 2.
class MeasuringOpenings : public MeasureFixture {
protected:
    MeasuringOpenings() {
        MeasureOutline();
        Press("apertureMeasurementButton");
    }

    static Vec3 OnWall(float x, float height) { return At(x, 2, height); }
    /// Misses the wall.
    void TapElsewhere() { TapAt(At(0, -1, 1)); }

    // The wall has to be selected first, by a tap at its foot, because the buttons for doors and
    // windows are offered only then.
    void Start(const QString& button) {
        TapAt(OnWall(0, 0));
        Press(button);
    }

    // A door takes three taps: one side, the other side and the top. It stands on the floor, so
    // there is no tap for a sill, and the heights of the first two taps do not matter.
    void MeasureDoor() {
        Start("doorButton");
        for (const Vec3 aim : {OnWall(-1.5F, 1), OnWall(-0.6F, 0.5F), OnWall(0, 2)}) TapAt(aim);
    }

    int Finished() const { return messages.Count<ApertureCreationFinishedEvent>(); }
};

TEST_F(MeasuringOpenings, AWindowTakesItsSillItsSidesWithinTheWallAndItsTop) {
    Start("windowButton");
    LookAt(OnWall(1, -0.2F));
    EXPECT_THAT(Labels(), Contains("-20 cm"));
    TapAt(OnWall(1, 0.9F));
    TapAt(OnWall(1.2F, 1.5F));
    // The aim is beyond the wall's end at x = 2, so the width is cut to 2 - 1.2 = 0.8 m.
    LookAt(OnWall(2.3F, 0.3F));
    EXPECT_THAT(Labels(), Contains("80 cm"));
    EXPECT_FALSE(engine.FindObject("Aperture"));
    Tap();
    TapAt(OnWall(0, 2.1F));

    ASSERT_EQ(room.Apertures.size(), 1U);
    const MeasuredAperture& window = *room.Apertures[0];
    // The height counts from the sill: 2.1 - 0.9 = 1.2 m.
    EXPECT_THAT(Vec3(window.MountingHeight, window.Width, window.Height), Near(Vec3(0.9F, 0.8F, 1.2F), 1e-3F));
    const Bounds drawn = engine.FindObject("Aperture")->GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_THAT(drawn.Min, Near(OnWall(1.2F, 0.9F), 1e-3F));
    EXPECT_THAT(drawn.Max, Near(OnWall(2, 2.1F), 1e-3F));
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"90 cm", "80 cm", "120 cm"}));
}

TEST_F(MeasuringOpenings, ATapSelectsWhatIsUnderTheFingerAndAnOpeningCanBeDeleted) {
    EXPECT_FALSE(Find("doorButton"));
    MeasureDoor();
    EXPECT_TRUE(Find("deleteApertureButton"));

    LookAt(OnWall(1, 0.6F));
    // The finger is at the wall's foot while the view is centred 0.6 m higher. The plain Tap()
    // further down goes to the centre and clears the selection.
    Tap(Vec2(rig.MainCamera.WorldToScreenPoint(OnWall(1, 0))));
    EXPECT_TRUE(Find("doorButton"));
    EXPECT_FALSE(Find("deleteApertureButton"));
    const auto* wall = engine.FindObject("RoomSegmentPrefab")->GetComponent<LineRenderer>();
    EXPECT_EQ(wall->SharedMaterial()->MainColor(), viewSettings.SelectedSegmentColor);
    Tap();
    EXPECT_FALSE(Find("doorButton"));
    EXPECT_EQ(wall->SharedMaterial()->MainColor(), viewSettings.DefaultSegmentColor);

    TapAt(OnWall(-1, 1));
    Press("deleteApertureButton");
    EXPECT_THAT(room.Apertures, IsEmpty());
    EXPECT_FALSE(engine.FindObject("Aperture"));
}

TEST_F(MeasuringOpenings, AnOpeningWithoutAShapeIsNeverFinishedAndGoesWithThePanel) {
    MeasureDoor();
    const AperturePtr door = room.Apertures.at(0);

    // Its top is never aimed at, and then lies on its lower edge.
    Start("doorButton");
    TapAt(OnWall(0, 1));
    LookAt(OnWall(1, 1));
    TapElsewhere();
    Tap();
    TapAt(OnWall(1, 0));
    EXPECT_EQ(Finished(), 1);
    Press("backButton");

    // Both its sides are in one place.
    Press("apertureMeasurementButton");
    Start("doorButton");
    for (const float height : {1.0F, 1.0F, 2.0F}) TapAt(OnWall(1, height));
    EXPECT_EQ(Finished(), 1);
    // The label is 5 cm above the top edge, which was tapped at 2 m.
    EXPECT_THAT(engine.FindObject("DimensionTextWhite")->Position(), Near(OnWall(1, 2.05F), 1e-3F));
    Press("backButton");

    // Leaving the panel discards the two shapeless openings and keeps the finished door.
    EXPECT_THAT(room.Apertures, testing::ElementsAre(door));
    EXPECT_FALSE(engine.FindObject("DimensionTextWhite"));
}

TEST_F(MeasuringOpenings, ADoorWithoutAWallLeavesTheSelectionWorking) {
    // Asks for a door while no wall is selected. Measuring one in the usual way must still work
    // afterwards and give exactly one door.
    hub.Publish(ARMeasureAperturePlacementModeSelectedEvent(this, MeasuredAperture::ApertureType::Door));
    MeasureDoor();
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(room.Apertures.size(), 1U);
}

}  // namespace
}  // namespace kavrel::ARMeasure
