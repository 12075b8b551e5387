/*
 * Objects are placed by a script and judged in two ways: by the bounding boxes that the app
 * prints, in metres, and by counting the pixels that grow darker from one screenshot to another.
 */
#include <gmock/gmock.h>

#include "support/Matchers.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using PlacementTour = Tour;

constexpr float Centimetre = 0.01F;

// The box is compared by the middle of its underside, so an object on the floor has y = 0 whatever
// its height. A box from x = 1.31 with a width of 0.38 stands at x = 1.5.
void ExpectBox(const Bounds& box, Vec3 bottomCentre, Vec3 size) {
    EXPECT_THAT(box.Size(), Near(size, Centimetre));
    EXPECT_THAT(Vec3(box.Center().x, box.Min.y, box.Center().z), Near(bottomCentre, Centimetre));
}

/// How many pixels of `area` are visibly darker in `after`.
int Darkened(const QImage& before, const QImage& after, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The difference keeps its sign, so pixels that became brighter are not counted.
            if (qGray(before.pixel(x, y)) - qGray(after.pixel(x, y)) > 8) ++count;
        }
    }
    return count;
}

TEST_F(PlacementTour, ObjectsStandAtTrueSizeAndAreMovedTurnedAndDeleted) {
    TourResult tour = Play("placement-arrange");
    // The last line asks for the deleted toilet.
    ASSERT_THAT(tour.Log.toStdString(), testing::HasSubstr("no active scene object named \"Aria toilet\""));
    ASSERT_EQ(tour.Output.size(), 5);
    // That last request makes the script fail on purpose. Clearing the exit code lets Clean judge
    // the log alone.
    tour.ExitCode = 0;
    EXPECT_TRUE(tour.Clean());

    ExpectBox(tour.Box(0), {1.5F, 0, 2.67F}, {0.38F, 0.805F, 0.66F});
    ExpectBox(tour.Box(1), {2.4F, 0.3F, 2.74F}, {1.01F, 0.782F, 0.51F});
    ExpectBox(tour.Box(2), {1, 0, 2}, {0.38F, 0.805F, 0.66F});
    // A quarter turn swaps width and depth, while the centre stays where it was.
    ExpectBox(tour.Box(3), {1, 0, 2}, {0.66F, 0.805F, 0.38F});
    EXPECT_EQ(tour.Box(4), tour.Box(1));
}

TEST_F(PlacementTour, QualityAndOcclusionChangeThePicture) {
    ASSERT_TRUE(Play("placement-picture").Clean());

    const QRect betweenControls(0, 160, 432, 520);
    EXPECT_GT(Darkened(Picture("low.png"), Picture("medium.png"), betweenControls), 3000);
    EXPECT_GT(Darkened(Picture("medium.png"), Picture("placement.png"), betweenControls), 1000);

    // The wooden table takes the place of the white toilet.
    const QRect lid(196, 460, 40, 40);
    // The area has 40 x 40 = 1600 pixels, so three quarters of it must turn darker.
    EXPECT_GT(Darkened(Picture("unoccluded.png"), Picture("occluded.png"), lid), 1200);
}

}  // namespace
}  // namespace kavrel::test
