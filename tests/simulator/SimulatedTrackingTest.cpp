/*
 * Tests what the simulated tracking reports as the phone moves: planes that grow, merge and
 * expire, ray hits, anchors, and prints matched to reference images. The tests place the phone in
 * room coordinates, step the clock and update, and turn the reported poses back with `InRoom`.
 * What has been found builds up in the tracker from frame to frame, so the order of the looks and
 * the time between them matter.
 */
#include <algorithm>

#include <QBuffer>

#include <gmock/gmock.h>

#include "demo/prints/QrCode.h"
#include "simulator/TrackedRoom.h"
#include "support/Matchers.h"

namespace kavrel::simulator {
namespace {

using test::Near;
using testing::IsEmpty;
using testing::SizeIs;
using enum PlaneClassification;

// Works on a copy, so the result stays valid over later frames. Planes that were merged into
// another are kept if the frame still lists them.
std::vector<PlaneState> OfKind(const TrackingFrame& frame, PlaneClassification kind) {
    std::vector<PlaneState> planes = frame.Planes;
    std::erase_if(planes, [kind](const PlaneState& plane) { return plane.Classification != kind; });
    return planes;
}

// The clock is not stepped, so callers that need time to pass must call `NextFrame` afterwards. An
// eighth of the screen, 54 by 114 pixels for 432 by 912, is used for each view.
void Scan(SimulatedTracking& tracking, Phone& phone) {
    for (const Pose& pose : tracking.ScanPoses()) {
        phone.SetPose(pose);
        tracking.Update(phone.ScreenSize / 8);
    }
}

class Planes : public TrackedRoom {
protected:
    Planes() { Tracking.Configure({.Planes = true}); }

    // Returns every floor the frame lists, not just the one below. Looking straight down keeps the
    // phone's heading, so `Yaw` decides how the seen patch lies on the floor.
    std::vector<PlaneState> FloorsBelow(Vec3 position) { return OfKind(Look(position, position + Axis::Down), Floor); }

    // Both ends are turned into session coordinates before they are subtracted, which gives the
    // direction in the session's axes. Normalizing it makes the hit distances metres.
    std::vector<ARRaycastHit> Cast(Vec3 from, Vec3 to, TrackableType types = TrackableType::Planes) const {
        std::vector<ARRaycastHit> hits;
        Tracking.Raycast({InSession(from), Normalized(InSession(to) - InSession(from))}, types, hits);
        return hits;
    }
};

TEST_F(Planes, AppearWhereThePhoneLooksThenGrowAndMergeIntoTheOlder) {
    Handset.Yaw = 0;
    const auto first = FloorsBelow({0.7F, 1, 1});
    ASSERT_THAT(first, SizeIs(1));
    EXPECT_THAT(InRoom(first[0].CenterPose.Position), Near(Vec3(0.7F, 0, 1), 0.06F));
    ASSERT_THAT(FloorsBelow({2.5F, 1, 1}), SizeIs(2));

    // This view bridges the gap between the two patches. The newer one is still listed, marked as
    // subsumed, and has left the list two seconds later.
    const auto merged = FloorsBelow({1.6F, 1, 1});
    ASSERT_THAT(merged, SizeIs(2));
    EXPECT_EQ(merged[0].Id, first[0].Id);
    EXPECT_EQ(merged[1].SubsumedBy, first[0].Id);
    EXPECT_GT(merged[0].Size.x * merged[0].Size.y, 3);
    // The app takes a floor that is lower by any amount for another one.
    EXPECT_EQ(merged[0].CenterPose.Position.y, first[0].CenterPose.Position.y);
    // The ray goes down where the newer patch was found, yet it must hit the older one alone.
    const auto hits = Cast({2.5F, 1, 1}, {2.5F, 0, 1});
    ASSERT_THAT(hits, SizeIs(1));
    EXPECT_EQ(hits[0].Trackable, first[0].Id);

    EXPECT_THAT(OfKind(NextFrame(Seconds(2)), Floor), SizeIs(1));
}

TEST_F(Planes, AreReportedAnewOnlyWhileInViewAndScrapsAreGivenUp) {
    const auto large = FloorsBelow({1, 1, 1}).at(0);
    // After 0.02 s the same view brings no new revision; after another 0.3 s it does.
    EXPECT_EQ(OfKind(NextFrame(), Floor).at(0).Revision, large.Revision);
    const auto revision = OfKind(NextFrame(Seconds(0.3)), Floor).at(0).Revision;
    EXPECT_GT(revision, large.Revision);

    // From 0.4 m up only a scrap of floor is seen, too far from the large one to merge. The look
    // at the ceiling then takes both out of view.
    ASSERT_THAT(FloorsBelow({3, 0.4F, 1}), SizeIs(2));
    Look({2, 1.4F, 1}, {2, 2.5F, 1});
    const auto left = OfKind(NextFrame(Seconds(10)), Floor);
    ASSERT_THAT(left, SizeIs(1));
    EXPECT_EQ(left[0].Id, large.Id);
    EXPECT_EQ(left[0].Revision, revision);
}

TEST_F(Planes, AScanFindsThemWholeAndExact) {
    Scan(Tracking, Handset);
    const TrackingFrame& frame = NextFrame(Seconds(2));
    const auto corners = [&](const PlaneState& plane) {
        std::vector<Vec3> points;
        // The boundary is flat, in the plane's own x and z; the plane's pose lifts it into space.
        for (const Vec2 point : plane.Boundary) points.push_back(InRoom(plane.CenterPose * Vec3(point.x, 0, point.y)));
        return points;
    };
    ASSERT_THAT(OfKind(frame, Floor), SizeIs(1));
    EXPECT_THAT(corners(OfKind(frame, Floor)[0]), testing::ElementsAre(Near(Vec3(0, 0, 0)), Near(Vec3(0, 0, 3)),
                                                                       Near(Vec3(4, 0, 3)), Near(Vec3(4, 0, 0))));
    EXPECT_THAT(InRoom(OfKind(frame, Table).at(0).CenterPose.Position), Near(Vec3(3.4F, 0.75F, 2.4F)));
    EXPECT_EQ(OfKind(frame, Ceiling).at(0).Alignment, PlaneAlignment::HorizontalDown);

    std::vector<Vec3> metreBeforeWalls;
    for (const PlaneState& wall : OfKind(frame, PlaneClassification::Wall)) {
        EXPECT_EQ(wall.Alignment, PlaneAlignment::Vertical);
        EXPECT_FLOAT_EQ(wall.Size.y, 2.5F);
        // A metre along the plane's up axis, which is its normal. The wall at x = 0 has its centre
        // at (0, 1.25, 1.5) and gives (1, 1.25, 1.5); a normal pointing out of the room would give
        // x = -1.
        metreBeforeWalls.push_back(InRoom(wall.CenterPose * Axis::Up));
    }
    EXPECT_THAT(metreBeforeWalls,
                testing::UnorderedElementsAre(Near(Vec3(2, 1.25F, 2)), Near(Vec3(2, 1.25F, 1)),
                                              Near(Vec3(1, 1.25F, 1.5F)), Near(Vec3(3, 1.25F, 1.5F))));

    // The ray passes through the table top to the floor, and the nearer hit comes first. It falls
    // 0.75 m for each 0.1 m in x and 0.3 m in z, so it reaches the floor at (3.5, 0, 2.7).
    const auto hits = Cast({3.3F, 1.5F, 2.1F}, {3.4F, 0.75F, 2.4F}, TrackableType::PlaneWithinPolygon);
    ASSERT_THAT(hits, SizeIs(2));
    EXPECT_THAT(InRoom(hits[0].HitPose.Position), Near(Vec3(3.4F, 0.75F, 2.4F)));
    EXPECT_THAT(InRoom(hits[1].HitPose.Position), Near(Vec3(3.5F, 0, 2.7F)));
    EXPECT_THAT(hits[1].HitPose.Up(), Near(Axis::Up));
}

TEST_F(Planes, AScanFindsRoomsOfExtremeShapesInEitherOrientation) {
    for (const Vec3 size : {Vec3(4, 2.5F, 3), Vec3(1.5F, 4, 1.5F), Vec3(12, 2, 1.5F), Vec3(12, 4, 12)}) {
        RoomLayout layout = Bathroom.Layout();
        layout.Size = size;
        const Room room(layout);
        for (const QSize screen : {QSize(432, 912), QSize(912, 432)}) {
            Handset.ScreenSize = screen;
            // A new tracker for each orientation, so nothing found in the previous pass counts.
            // The phone starts from wherever the last scan left it.
            SimulatedTracking tracking(room, Handset, Time);
            tracking.Start();
            tracking.Configure({.Planes = true});
            tracking.Update(screen);
            EXPECT_FALSE(tracking.HasFoundRoom());
            Scan(tracking, Handset);
            EXPECT_TRUE(tracking.HasFoundRoom()) << testing::PrintToString(size) << screen.width();
        }
    }
}

TEST_F(Planes, HitsTellHowFarOutsideTheKnownPlaneTheyAre) {
    using enum TrackableType;
    Handset.Yaw = 45;  // the floor is seen as a diamond
    FloorsBelow({1.5F, 1, 1.5F});
    // From the patch outwards: inside the diamond; in a corner of its bounding rectangle but
    // beyond its edge; outside the rectangle; and past the walls, where only the endless plane is
    // left. The hit must name exactly the kinds that apply.
    const std::pair<Vec3, TrackableType> cases[] = {
        {{1.5F, 0, 1.5F}, TrackableType::Planes},
        {{2.2F, 0, 2.2F}, PlaneWithinBounds | PlaneEstimated | PlaneWithinInfinity},
        {{3.5F, 0, 0.5F}, PlaneEstimated | PlaneWithinInfinity},
        {{9, 0, 1}, PlaneWithinInfinity},
    };
    for (const auto& [target, kinds] : cases) {
        const auto hits = Cast({1.5F, 1, 1.5F}, target);
        ASSERT_THAT(hits, SizeIs(1));
        EXPECT_EQ(hits[0].HitType, kinds);
        EXPECT_NEAR(hits[0].Distance, glm::distance(Vec3(1.5F, 1, 1.5F), target), 1e-3);
    }
    // The third target again, but asking only for the kinds that do not reach it. Below, a ray
    // that meets the floor from underneath hits nothing.
    EXPECT_THAT(Cast({1.5F, 1, 1.5F}, {3.5F, 0, 0.5F}, PlaneWithinPolygon | PlaneWithinBounds), IsEmpty());
    EXPECT_THAT(Cast({1.5F, -1, 1.5F}, {1.5F, 0, 1.5F}), IsEmpty());
}

TEST_F(Planes, AResetForgetsThemAndTheirAnchorsAndMovesTheOrigin) {
    const TrackableId floor = FloorsBelow({1, 1, 1}).at(0).Id;
    const auto kept = Tracking.AddAnchor({{1, 2, 3}}, floor);
    Tracking.RemoveAnchor(Tracking.AddAnchor({}, {}).value_or(TrackableId()));
    ASSERT_THAT(NextFrame().Anchors, SizeIs(1));
    EXPECT_EQ(NextFrame().Anchors[0].Id, kept);

    // Looking up keeps the floor out of view, so it is not found again right after the reset. The
    // slight lean towards -x gives the new heading.
    Look({3, 1.2F, 1}, {2.9F, 2.5F, 1});
    Tracking.Reset();
    const TrackingFrame& frame = NextFrame();
    EXPECT_THAT(OfKind(frame, Floor), IsEmpty());
    EXPECT_THAT(frame.Anchors, IsEmpty());
    EXPECT_FALSE(Tracking.AddAnchor({}, floor));
    // The new origin takes the phone's position and heading but not its tilt: from (3, 1.2, 1),
    // 1.2 m down and 1 m ahead along -x is (2, 0, 1).
    EXPECT_THAT(InRoom({0, -1.2F, 1}), Near(Vec3(2, 0, 1)));
    EXPECT_THAT(frame.CameraPose.Position, Near(Vec3(0)));
}

using Prints = TrackedRoom;

TEST_F(Prints, AreTrackedOnlyInViewAndWhenTheyMatchAReference) {
    const QImage plan = demo::DrawQrCard("plan-1", "Plan", "Bathroom");
    QBuffer jpeg;
    // The reference is smaller than the laid print and coarsely compressed, so a match must not
    // depend on equal pixels.
    plan.scaledToWidth(plan.width() * 3 / 7, Qt::SmoothTransformation).save(&jpeg, "JPEG", 40);
    const auto library = [](const QImage& picture) {
        return std::make_shared<const std::vector<ReferenceImage>>(1, ReferenceImage{"plan", picture, 0.3F});
    };
    Tracking.Configure({.Images = library(QImage::fromData(jpeg.data()))});
    const Vec3 table = Bathroom.TableTopCenter();
    const Vec3 eye(3.3F, 1.4F, 1.8F);

    Bathroom.Lay(demo::DrawQrCard("plan-2", "Plan", "Bathroom"), 0.3F, table);
    // From `eye`, the line to this print passes the table's height of 0.75 m at about (3.39, 0.75,
    // 2.17), on the table top.
    Bathroom.Lay(plan, 0.3F, {3.5F, 0, 2.6F});
    EXPECT_THAT(Look(eye, table).Images, IsEmpty()) << "one is another picture, and the table hides the other";
    Bathroom.Lay(plan, 0.3F, table);
    EXPECT_THAT(Look(eye, {0, 1, 0}).Images, IsEmpty());

    const ImageState seen = Look(eye, table).Images.at(0);
    EXPECT_EQ(seen.ReferenceName, "plan");
    EXPECT_EQ(seen.State, TrackingState::Tracking);
    EXPECT_THAT(InRoom(seen.CenterPose.Position), Near(table, 0.002F));
    EXPECT_THAT(InRoom(seen.CenterPose * Vec3(0, 1, 1)), Near(table + Vec3(0, 1, 1), 0.01F));
    // The phone has not moved, yet the pose differs a little from frame to frame, hence the
    // tolerances above.
    EXPECT_NE(NextFrame().Images.at(0).CenterPose, seen.CenterPose);

    const ImageState remembered = Look(eye, {0, 1, 0}).Images.at(0);
    EXPECT_EQ(remembered.Id, seen.Id);
    EXPECT_EQ(remembered.State, TrackingState::Limited);

    // `mirrored` flips top and bottom, and no turn of the print can match that. The new library
    // also drops the image that was remembered.
    Tracking.Configure({.Images = library(plan.mirrored())});
    EXPECT_THAT(Look(eye, table).Images, IsEmpty());
}

}  // namespace
}  // namespace kavrel::simulator
