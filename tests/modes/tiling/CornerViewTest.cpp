/*
 * Checks the corner view of the tiling mode: a room corner with a floor and two walls, placed by a
 * tap on the real floor and tiled one surface at a time. The tests load the corner, switch to its
 * view, place it, then apply tiles to whichever surface is selected and look at outlines,
 * materials and messages. Selection and tiles belong to the view, so they have to survive moving
 * the corner and switching to the free tile view and back. The last tests deal with loading and
 * describing the corner's geometry.
 */
#include <gmock/gmock.h>

#include "modes/tiling/TilingTest.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::ARTile {
namespace {

using test::Near;
using testing::ElementsAre;

const QString CornerFloor = "Corner floor";
const QString LeftWall = "Corner left wall";
const QString RightWall = "Corner right wall";

class RoomCorner : public TilingTest {
protected:
    explicit RoomCorner(Seconds delay = {}) : TilingTest(delay) {}

    /// Two metres ahead, so that the left wall is at negative x.
    void Place() {
        // Pending loading has to finish first, because a tap made before the corner has loaded
        // places nothing.
        FinishTasks();
        SwitchTo(ARToggleMode::Right);
        TapAt(OnFloor(0, 2));
    }

    // Starts from all three surfaces and drops those whose outline is off, so the result keeps the
    // order floor, left, right.
    QStringList Outlined() const {
        QStringList names{CornerFloor, LeftWall, RightWall};
        names.removeIf([this](const QString& name) { return !ComponentOf<Outline>(name).IsEnabled(); });
        return names;
    }

    // Aims by projecting the object's position through the current camera, so the object has to
    // exist and be in view.
    void TapOn(const QString& object) {
        Tap(Vec2(rig.MainCamera.WorldToScreenPoint(engine.FindObject(object)->Position())));
    }
};

// Loading takes a second here, which leaves time to act before the corner is there.
class SlowRoomCorner : public RoomCorner {
protected:
    SlowRoomCorner() : RoomCorner(Seconds(1)) {}
};

TEST_F(RoomCorner, IsPlacedUprightWhereTheMarkerIsAndKeepsItsTilesWhenMoved) {
    FinishTasks();
    SwitchTo(ARToggleMode::Right);
    // Aimed at this point there is no marker, so the tap must not place anything.
    TapAt({0, 1, 1});
    EXPECT_FALSE(IsShown("Room corner") || IsShown("CornerPlacementMarker"));

    LookAt(OnFloor(2, 0));
    ASSERT_TRUE(IsShown("CornerPlacementMarker"));
    Tap();
    ASSERT_TRUE(IsShown("Room corner"));
    EXPECT_THAT(engine.FindObject("Room corner")->Position(), Near(OnFloor(2, 0)));
    // The corner faces away from the user along the floor. Its forward axis stays level although
    // the view is tilted down at the marker.
    EXPECT_THAT(engine.FindObject("Room corner")->Forward(), Near(Axis::Right));
    EXPECT_FALSE(IsShown("CornerPlacementMarker"));
    EXPECT_EQ(messages.Count<CornerPlacedEvent>(), 1);

    Apply(Tiling("7"));
    hub.Publish(RemoveCornerEvent(this));
    EXPECT_FALSE(IsShown("Room corner"));
    TapAt(OnFloor(0, 3));
    EXPECT_THAT(engine.FindObject("Room corner")->Position(), Near(OnFloor(0, 3)));
    // The tile was applied before the corner was removed and shows again without another Apply.
    EXPECT_TRUE(MaterialOf(CornerFloor).MainTexture());
}

// The floor is selected from the start. Each surface has its own tiling data, so the newly
// selected wall reports no tile although the floor has one.
TEST_F(RoomCorner, ATapSelectsASurfaceWhichFlashesAndAloneTakesTheNextTile) {
    Place();
    EXPECT_THAT(Outlined(), ElementsAre(CornerFloor));
    Apply(Tiling("floor"));
    const auto floorTexture = MaterialOf(CornerFloor).MainTexture();

    Advance(Seconds(1));
    TapOn(LeftWall);
    EXPECT_THAT(Outlined(), ElementsAre(LeftWall));
    EXPECT_FALSE(views.Selection().TilingData.TileInfo);

    const Seconds start = clock.Now();
    for (const auto& [time, fill] : {std::pair(0.4, 0.5F), {0.5, 0}, {0.8, 0.5F}, {1.0, 0}}) {
        // Runs one frame of just the length that is missing, so each check falls at its time after
        // the tap: 0.4 s, then 0.1 s more for 0.5. The outline fills twice, and both times is
        // empty again half a second after it began.
        engine.RunFrame(start + Seconds(time) - clock.Now());
        EXPECT_NEAR(rig.MainCamera.Object().GetComponent<OutlineEffect>()->FillAmount, fill, 0.01F) << time;
    }

    // Without its usual tag the wall cannot be selected. The tap changes nothing, and the next
    // tile goes to the left wall.
    engine.FindObject(RightWall)->Tag = "Decoration";
    TapOn(RightWall);
    Apply(Tiling("wall"));
    EXPECT_TRUE(MaterialOf(LeftWall).MainTexture());
    EXPECT_FALSE(MaterialOf(RightWall).MainTexture());
    EXPECT_EQ(MaterialOf(CornerFloor).MainTexture(), floorTexture);
}

TEST_F(SlowRoomCorner, ATapOrATileThatComesBeforeItHasLoadedDoesNoHarm) {
    const test::LogCapture log;
    SwitchTo(ARToggleMode::Right);
    TapAt(OnFloor(0, 2));
    hub.Publish(RemoveCornerEvent(this));
    EXPECT_EQ(messages.Count<CornerPlacedEvent>(), 0);
    // The selection can be read before any surface exists, and it already has a grout.
    EXPECT_EQ(views.Selection().TilingData.GroutId, "21");
    Apply(Tiling("early"));
    // The tile still reports completion, so that a loading display can end. It is kept, and
    // appears on the floor once the corner has been loaded and placed.
    EXPECT_EQ(messages.Count<PreparationCompleteEvent>(), 1);

    Advance(Seconds(1));
    Place();
    EXPECT_TRUE(MaterialOf(CornerFloor).MainTexture());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

// The last value is negated, so that all five are true in the free tile view and all five false in
// the corner view.
TEST_F(RoomCorner, TheSwitchSwapsTheViewsAndTheirLightAndEachKeepsItsTiles) {
    const auto state = [this] {
        return std::array{IsShown("Plain Mesh"), IsShown("ARPointReticle"), IsShown("Sun"),
                          rig.EnvironmentProbeManager.IsEnabled(), !IsShown("Room corner")};
    };
    TapOutSquare();
    Apply(Tiling("free"));
    Place();
    Apply(Tiling("corner"));
    EXPECT_EQ(views.ActiveView(), ViewManager::View::Corner);
    EXPECT_THAT(state(), testing::Each(false));

    SwitchTo(ARToggleMode::Left);
    EXPECT_EQ(views.ActiveView(), ViewManager::View::Tile);
    EXPECT_THAT(state(), testing::Each(true));
    EXPECT_EQ(views.Selection().TilingData.TileInfo->Metadata().Id, "free");

    SwitchTo(ARToggleMode::Right);
    EXPECT_TRUE(IsShown("Room corner"));
    EXPECT_EQ(views.Selection().TilingData.TileInfo->Metadata().Id, "corner");
}

TEST_F(RoomCorner, ItsSceneAndItsTexturesGoWithTheMode) {
    Place();
    Apply(Tiling("7"));
    // A weak pointer does not keep the texture alive, so it expires only if the closed scene and
    // the mode have let go of it.
    const std::weak_ptr texture = MaterialOf(CornerFloor).MainTexture();
    CloseScene();
    Step();
    EXPECT_FALSE(engine.ActiveScene());
    EXPECT_TRUE(texture.expired());
}

TEST_F(RoomCorner, IsNotOpenedOnceItsProviderHasGone) {
    // The provider is a temporary and is destroyed at the end of this statement, while its loading
    // task lives on and has to end as cancelled.
    auto loading = BuiltinCornerProvider(engine, SkinManager::Of(qml)).GetDefaultCornerGeometry();
    EXPECT_THROW(test::Await(std::move(loading)), OperationCancelled);
}

TEST_F(RoomCorner, RenderersThatShareANameAreOneSurfaceOnTheLater) {
    const auto renderer = [this](const char* name) { return &scene.CreateObject(name).AddComponent<MeshRenderer>(); };
    SceneObject& root = scene.CreateObject("Root");
    auto& descriptor = root.AddComponent<RoomCornerGeometryDescriptor>(root);
    // Three entries give two surfaces. A keeps the first position but takes the renderer of the
    // third entry, and it is the default although B is flagged too.
    descriptor.TiledSurfaces = {{renderer("A"), false}, {renderer("B"), true}, {renderer("A"), true}};

    const RoomCornerGeometry corner(defaults, descriptor);
    ASSERT_EQ(corner.Surfaces().size(), 2);
    EXPECT_EQ(corner.Surfaces()[0].MeshRenderer, descriptor.TiledSurfaces[2].TiledSurfaceRenderer);
    EXPECT_EQ(corner.DefaultSurface(), &corner.Surfaces()[0].TiledSurface);
    // This descriptor was built by hand, and a provider refuses to destroy geometry that it did
    // not hand out.
    EXPECT_THROW(BuiltinCornerProvider(engine, SkinManager::Of(qml)).DestroyGeometry(&descriptor),
                 InvalidOperationError);
}

}  // namespace

}  // namespace kavrel::ARTile
