/*
 * Checks the plan geometry of a measured room: closing an outline, undoing it, snapping an aimed
 * point, and writing angles and lengths. Rooms come from RoomOf, which sends its taps one by one
 * through CreateRoomEdge, so a listed point may close the outline instead of becoming a corner.
 * Points carry a height, but snapped results are compared on the floor plan alone.
 */
#include <gmock/gmock.h>

#include "Rooms.h"
#include "modes/measure/room/LengthText.h"
#include "modes/measure/room/Snapping.h"
#include "support/Matchers.h"

namespace kavrel::ARMeasure {
namespace {

using test::Near;

TEST(Room, ClosesOnlyNearTheFirstOfThreeOrMoreCorners) {
    // With only two corners set, a tap 0.05 from the first one is stored as a third corner and
    // closes nothing.
    EXPECT_EQ(RoomOf({{0, 0}, {2, 0}, {0.05F, 0}}).RoomEdges.size(), 3U);
    EXPECT_FALSE(ARRoomHelper::IsRoomClosed(RoomOf({{0, 0}, {2, 0}, {2, 2}, {0.11F, 0}})));
    ARRoom line = RoomOf({{0, 0}, {2, 0}});
    ARRoomHelper::CloseRoom(line);
    EXPECT_EQ(line.Walls.size(), 1U);

    const ARMeasureReticleSettings settings;
    ARRoom room = RoomOf({{0, 0}, {2, 0}, {2, 2}});
    // A distance of exactly 0.1 closes the outline while the 0.11 above did not, and the height of
    // 5 plays no part in it.
    ARRoomHelper(settings).CreateRoomEdge(room, {0.1F, 5, 0});
    EXPECT_TRUE(ARRoomHelper::IsRoomClosed(room));

    ARRoomHelper(settings).CreateRoomEdge(room, {7, 0, 7});
    ARRoomHelper::CloseRoom(room);
    // Closing adds a wall but no corner; the extra corner and the second closing leave a closed
    // room unchanged.
    EXPECT_EQ(room.RoomEdges.size(), 3U);
    EXPECT_EQ(room.Walls.size(), 3U);
}

TEST(Room, UndoReopensThenRemovesCornersWithTheirWallsAndOpenings) {
    ARRoom room = RoomOf({{0, 0}, {2, 0}, {2, 2}, {0, 0}});
    for (const SegmentPtr& wall : room.Walls) {
        room.Apertures.push_back(std::make_shared<MeasuredAperture>(MeasuredAperture::ApertureType::Door, wall));
    }
    // The first undo takes only the closing wall, the next ones a corner with its wall, and the
    // last meets an empty room.
    for (const auto& [corners, walls] : {std::pair(3U, 2U), {2U, 1U}, {1U, 0U}, {0U, 0U}, {0U, 0U}}) {
        ARRoomHelper::RemoveLastRoomEdge(room);
        EXPECT_EQ(room.RoomEdges.size(), corners);
        ASSERT_EQ(room.Walls.size(), walls);
        ASSERT_EQ(room.Apertures.size(), walls);
        for (std::size_t i = 0; i < walls; ++i) EXPECT_EQ(room.Apertures[i]->ParentSegment, room.Walls[i]);
    }
}

TEST(Snapping, TakesTheFirstRuleThatIsInReach) {
    struct Case {
        const char* Rule;
        std::vector<Vec2> Corners;
        Vec2 Aim;
        Vec2 Snapped;
        bool Angles = true;
    };
    const std::vector<Vec2> wall{{0, 0}, {2, 0}};
    const std::vector<Vec2> twoWalls{{0, 0}, {2, 0}, {2, 3}};
    // The reach of 0.1 is inclusive, so (3, 0.1) snaps but x = 2.11 beside the corner at 2 does
    // not. The crossing case aims 0.01 from the first corner yet moves 0.07 to (0.08, 0), where
    // the line square to the last wall meets the line of the first.
    const std::vector<Case> cases{
        {"nothing with one corner", {{0, 0}}, {0.05F, 1}, {0.05F, 1}},
        {"right angle", wall, {2.08F, 1}, {2, 1}},
        {"right angle before straight on", wall, {2.08F, 0.02F}, {2, 0.02F}},
        {"straight on, at the very reach", wall, {3, 0.1F}, {3, 0}},
        {"out of reach", wall, {2.11F, 1}, {2.11F, 1}},
        {"no first corner with two", wall, {0.05F, 0.05F}, {0.05F, 0}},
        {"the rectangle's fourth corner", twoWalls, {0.05F, 2.95F}, {0, 3}},
        {"first corner", twoWalls, {0.05F, 0.05F}, {0, 0}},
        {"a crossing before a nearer first corner", {{0, 0}, {2, 0}, {2, 3}, {0.08F, 3}}, {0.01F, 0}, {0.08F, 0}},
        {"switched off", twoWalls, {0.05F, 2.95F}, {0.05F, 2.95F}, false},
        {"first corner though switched off", twoWalls, {0.05F, 0.05F}, {0, 0}, false},
        {"a wall of no length", {{1, 1}, {1, 1}}, {2, 2}, {2, 2}},
    };
    for (const Case& each : cases) {
        const Vec3 snapped = Snap(RoomOf(each.Corners), AtHeight(each.Aim, 0), {.AngleSnappingEnabled = each.Angles});
        EXPECT_THAT(OnPlan(snapped), Near(each.Snapped)) << each.Rule;
    }
}

TEST(Readings, AreWholeDegreesOfTurnAndCentimetresRoundedToEven) {
    // The angle has no sign, and turning straight back reads 0, just as walking straight on does.
    for (const auto& [next, angle] : {std::pair(Vec2(3, 0), 0.0F), {{3, 1}, 45}, {{2, -1}, 90}, {{1, 0}, 0}}) {
        EXPECT_EQ(TurningAngle({0, 0}, {2, 0}, next), angle);
    }
    EXPECT_EQ(CentimetresText(250.5F), "250 cm");
    EXPECT_EQ(CentimetresText(251.5F), "252 cm");
    EXPECT_EQ(LengthText(-0.001F), "0 cm");
}

}  // namespace
}  // namespace kavrel::ARMeasure
