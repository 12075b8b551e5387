/*
 * Checks which floor point and which wall a ray through the middle of the screen yields, for
 * planes laid out by hand. Each test adds its planes and then runs a table of cases through one
 * check, which aims the camera, casts and compares. Expected points lie on the line from the
 * origin through the aim, unless the wall holds them back.
 */
#include <optional>

#include <gmock/gmock.h>

#include "modes/placement/view/ARPlaceRaycaster.h"
#include "support/ARTest.h"
#include "support/Matchers.h"

namespace kavrel::ARPlace {
namespace {

struct PlaceRaycaster : test::ARTest {
    struct Case {
        const char* What;
        Vec3 Aim;
        bool Constrain;
        TrackableId Preferred;
        // Without a value no AR hit may be reported, and the floor point has to be zero.
        std::optional<Vec3> Floor;
        bool Wall;
    };

    void Check(const std::vector<Case>& cases) {
        for (const Case& cast : cases) {
            SCOPED_TRACE(cast.What);
            LookAt(cast.Aim);
            raycaster.DoRaycast(engine.ScreenCenter(), cast.Constrain, cast.Preferred);
            const auto& result = raycaster.CurrentRaycast();
            EXPECT_EQ(result.HasARRaycast(), cast.Floor.has_value());
            EXPECT_THAT(result.FloorPoint, test::Near(cast.Floor.value_or(Vec3()), 1e-3F));
            EXPECT_EQ(result.HasWallHit(), cast.Wall);
        }
    }

    ARWorldLowestHighestPlaneDetection detection{rig.PlaneManager};
    ARPlaceRaycaster raycaster{rig.MainCamera, rig.RaycastManager, rig.PlaneManager, detection};
};

TEST_F(PlaceRaycaster, WithoutWallsOnlyThePreferredOrTheLowestPlaneCounts) {
    const TrackableId floor = device.AddFloor({0, -1, 0});
    const TrackableId table = device.AddFloor({0, -0.5F, 1}, {1, 1});
    device.AddPlane({{0, 1, 0}, Euler({180, 0, 0})}, {9, 9}, PlaneAlignment::HorizontalDown);
    // The table spans only half a metre to each side, yet its plane counts beyond that when
    // preferred: the ray to (2, -1, 0) meets y = -0.5 at (1, -0.5, 0).
    Check({
        {"through the table", {0, -0.5F, 1}, false, floor, Vec3(0, -1, 2), false},
        {"no preference", {0, -0.5F, 1}, false, {}, Vec3(0, -1, 2), false},
        {"the table's extension", {2, -1, 0}, false, table, Vec3(1, -0.5F, 0), false},
        {"the floor is missed", {0, 1, 1}, false, floor, Vec3(0, 1, 1), false},
        {"no preference, and the floor is missed", {0, 1, 1}, false, {}, {}, false},
        {"nothing is hit", {0, 0, 1}, false, floor, {}, false},
    });
}

TEST_F(PlaceRaycaster, AWallIsReportedAndHoldsThePointBackOnlyWhenAskedTo) {
    const TrackableId floor = device.AddFloor({0, -1, 0}, {8, 4});
    device.AddFloor({1, -0.5F, 1.5F}, {1, 1});
    device.AddWall({0, 0, 2}, {0, 0, -1}, {12, 2});
    const Vec3 onWall{-1, -0.4F, 2};
    const Vec3 onTable{1, -0.5F, 1.5F};
    // Unconstrained, the ray runs on through the wall: onWall times 1.25 reaches the table's
    // height of -0.5 at z = 2.5. Constrained, it stops at the wall and drops, to the table 0.05
    // before it, or at x = 5, past the floor's edge at 4, to the lowest plane's height.
    Check({
        {"the floor before the wall", {-1, -1, 1}, false, floor, Vec3(-1, -1, 1), false},
        {"the floor behind the table", onTable, false, floor, Vec3(2, -1, 3), true},
        {"the table", onTable, false, {}, onTable, true},
        {"the table, constrained", onTable, true, {}, onTable, false},
        {"the nearest extension behind the wall", onWall, false, {}, onWall * 1.25F, true},
        {"the wall's foot on the preferred plane", onWall, true, floor, Vec3(-1, -1, 2), true},
        {"what lies below the wall point", {1, -0.2F, 2}, true, {}, Vec3(1, -0.5F, 1.95F), true},
        {"nothing lies below the wall point", {5, -0.4F, 2}, true, {}, Vec3(5, -1, 2), true},
        {"the wall alone", {0, 0.5F, 2}, false, floor, {}, false},
        {"the wall alone, no preference", {0, 0.5F, 2}, false, {}, {}, false},
    });
}

}  // namespace
}  // namespace kavrel::ARPlace
