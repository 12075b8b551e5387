/*
 * Plays two scripted runs one after the other and compares the texts each one reports, step by
 * step, with the expected ones.
 */
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CatalogueTour = Tour;

TEST_F(CatalogueTour, AFavouriteFoundBySearchAndFilterSurvivesARestart) {
    const TourResult first = Play("catalogue-favourite");
    ASSERT_TRUE(first.Clean());
    // Only the start of the unfiltered list is compared.
    EXPECT_THAT(first.Texts(0).first(2), ElementsAre("Aurelia 1101", "Aurelia 1102"));
    EXPECT_THAT(first.Texts(1), ElementsAre("Black"));
    EXPECT_THAT(first.Texts(2), ElementsAre("Show results (7)"));
    EXPECT_THAT(first.Texts(3), ElementsAre("Aurelia 1103", "Aurelia 1107"));
    EXPECT_THAT(first.Texts(4), ElementsAre("1"));

    // Without a network, the second run must still list Aurelia 1107, one of the two that the
    // filter left in the first.
    const TourResult second = Play("catalogue-restart", {"--offline"});
    ASSERT_TRUE(second.Clean());
    EXPECT_THAT(second.Texts(0), ElementsAre("Aurelia 1107"));
    EXPECT_THAT(second.Log.toStdString(), testing::HasSubstr("https://app.kavrel.example/sku/t:"));
    EXPECT_THAT(second.Texts(1), IsEmpty());
}

}  // namespace
}  // namespace kavrel::test
