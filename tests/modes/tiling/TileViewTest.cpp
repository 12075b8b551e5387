/*
 * Acts as a user who outlines a free area on the floor by looking and tapping, and checks the
 * surface, its mesh and the reticle's icon. FreeArea reads the results from the current selection,
 * from scene objects found by name and from the collected icon messages. The square that the tests
 * tap out spans x from 0 to 1 and z from 1 to 2.
 */
#include <gmock/gmock.h>

#include "core/events/messages/TooltipMessages.h"
#include "modes/tiling/TilingTest.h"
#include "support/Matchers.h"

namespace kavrel::ARTile {
namespace {

using test::Near;

class FreeArea : public TilingTest {
protected:
    // The cast is unchecked and holds only while the selected surface is an editable one.
    const EditableTiledSurface& Surface() const { return static_cast<const EditableTiledSurface&>(views.Selection()); }
    // Looked up at each call, because a kept reference could outlast a rebuilt object.
    const MeshData& Tiles() const { return ComponentOf<MeshRenderer>("Plain Mesh").GetMesh()->Data(); }
    Bounds Extent() const { return ComponentOf<MeshRenderer>("Plain Mesh").WorldBounds(); }

    ReticleIcon IconAt(Vec3 point) {
        LookAt(point);
        // This is the last icon announced, so at least one message must have come; a look that
        // changes nothing gives the earlier icon again.
        return icons.back().Content2;
    }

    const std::vector<ARTileReticleIconChangedEvent>& icons = messages.Collect<ARTileReticleIconChangedEvent>();
};

TEST_F(FreeArea, TapsAddPointsAndTapsOnMarkersRemoveThem) {
    EXPECT_EQ(messages.Count<ShowTileTooltipEvent>(), 1);
    TapAt({0, 1, 1});
    EXPECT_FALSE(IsShown("ARPointReticle") || IsShown("Surf parent")) << "there is no plane up there";

    TapOutSquare();
    EXPECT_EQ(messages.Count<HideTileTooltipEvent>(), 1);
    EXPECT_THAT(Surface().StartingPoint, Near(Vec2(0, 1)));
    // The surface floats 0.015 above the floor.
    EXPECT_THAT(Extent().Min, Near(Vec3(0, FloorY + 0.015F, 1)));
    EXPECT_THAT(Extent().Max, Near(Vec3(1, FloorY + 0.015F, 2)));
    EXPECT_TRUE(IsShown("Outline"));

    EXPECT_EQ(IconAt(OnFloor(0.5F, 1.5F)), ReticleIcon::None);
    // A tap inside the square before it has tiles neither adds a point nor asks for a turn.
    Tap();
    EXPECT_EQ(Surface().Edges.size(), 4);
    EXPECT_EQ(rotateRequests, 0);

    EXPECT_EQ(IconAt(OnFloor(0, 1)), ReticleIcon::Delete);
    EXPECT_TRUE(IsShown("Highlight Reticle"));
    // Removing (0, 1) and (1, 1) leaves two points. They enclose no area, so the mesh is empty,
    // but the outline and markers stay.
    Tap();
    TapAt(OnFloor(1, 1));
    EXPECT_TRUE(Tiles().Vertices.empty());
    EXPECT_TRUE(IsShown("Outline") && IsShown("EdgePoint"));

    // Removing the last two points hides the whole surface, and the next tap starts a new one with
    // its own starting point.
    TapAt(OnFloor(0, 2));
    TapAt(OnFloor(1, 2));
    EXPECT_FALSE(IsShown("Surf parent"));
    TapAt(OnFloor(-1, 3));
    EXPECT_THAT(Surface().StartingPoint, Near(Vec2(-1, 3)));
}

TEST_F(FreeArea, ATileCoversItAndATapOnTheTilesAsksToTurnThem) {
    TapOutSquare();
    const SurfaceTilingData tiling = Tiling("7");
    Apply(tiling);
    EXPECT_EQ(messages.Count<PreparationCompleteEvent>(), 1);
    EXPECT_TRUE(MaterialOf("Plain Mesh").MainTexture());
    EXPECT_FALSE(IsShown("Outline"));

    EXPECT_EQ(IconAt(OnFloor(0.5F, 1.5F)), ReticleIcon::Rotate);
    Tap();
    EXPECT_EQ(rotateRequests, 1);

    hub.Publish(RotationValueChangedEvent(this, 0.5F));
    hub.Publish(RotationValueChangedEvent(this, 4));
    // The centre is half a metre from the first point along x and z; a quarter turn makes u run against z.
    EXPECT_THAT(Tiles().Uvs.back(), Near(Vec2(-0.5F, 0.5F)));
}

TEST_F(FreeArea, TheReticleAndTapsPauseForTheDrumImmersiveModeAndScanning) {
    // One way to pause input, with what must stay visible during the pause.
    struct Pause {
        std::function<void(bool)> Switch;
        bool ShowsMarkers;
        bool ShowsSurface;
    };
    const std::vector<Pause> pauses{
        {[&](bool on) { hub.Publish(RotationModeStateChanged(this, on)); }, true, true},
        {[&](bool on) { hub.Publish(ImmersiveModeChangedEvent(this, on)); }, false, true},
        {[&](bool on) { hub.Publish(QRCodeScanningStateChanged(this, on)); }, false, false},
    };
    TapOutSquare();
    for (const Pause& pause : pauses) {
        pause.Switch(true);
        EXPECT_EQ(IconAt(OnFloor(0, 1)), ReticleIcon::None);
        // This spot lies outside the square, so a tap that counted would enlarge it. The size
        // check after the pause shows that the tap was dropped and not merely delayed.
        TapAt(OnFloor(3, 3));
        EXPECT_FALSE(IsShown("ARPointReticle"));
        EXPECT_EQ(IsShown("EdgePoint"), pause.ShowsMarkers);
        EXPECT_EQ(IsShown("Plain Mesh"), pause.ShowsSurface);

        pause.Switch(false);
        EXPECT_EQ(IconAt(OnFloor(0, 1)), ReticleIcon::Delete);
        EXPECT_THAT(Extent().Size(), Near(Vec3(1, 0, 1)));
    }
}

TEST_F(FreeArea, TheReticleLiesInThePlaneThatItIsOn) {
    // The wall faces the viewer along negative z, and the reticle's up direction must turn to that
    // normal, then back again on the floor.
    device.AddWall({0, 0, 3}, {0, 0, -1});
    LookAt({0, 0.1F, 3});
    EXPECT_THAT(ComponentOf<ARPointReticle>("ARPointReticle").Object().Up(), Near(Vec3(0, 0, -1)));
    LookAt(OnFloor(0, 1));
    EXPECT_THAT(ComponentOf<ARPointReticle>("ARPointReticle").Object().Up(), Near(Axis::Up));
}

TEST_F(FreeArea, ItFollowsTheFloor) {
    TapOutSquare();
    // Watches the mesh object without keeping it, so it tells whether the surface was moved or
    // built anew.
    const WeakRef built(engine.FindObject("Plain Mesh"));
    // The surface keeps its distance from the floor: 0.015 + 0.005 = 0.02 above the old height.
    device.UpdatePlane(floor).CenterPose.Position.y += 0.005F;
    Step();
    EXPECT_NEAR(Extent().Min.y, FloorY + 0.02F, 1e-4F);
    EXPECT_TRUE(built) << "a small correction only moves the surface";

    device.AddFloor({0, -2, 0}, {20, 20});
    Step();
    // The surface drops to the lower floor: -2 + 0.015 = -1.985.
    EXPECT_NEAR(Extent().Min.y, -1.985F, 1e-4F);
}

}  // namespace

}  // namespace kavrel::ARTile
