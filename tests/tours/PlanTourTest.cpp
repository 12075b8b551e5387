/*
 * Whole projects are opened here, on their printed plan and at full scale, from a scanned code,
 * offline, from a damaged cache and with a download that hangs. The fixture adds measures for
 * screenshots and a way to damage cached scenes between two runs. Tests that play several scripts
 * rely on the folder being kept from run to run, so the order of their runs matters.
 */
#include <cstdlib>

#include <QDirIterator>
#include <QFile>

#include <gmock/gmock.h>

#include "demo/DemoServices.h"
#include "support/Matchers.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString ProjectLink = "https://app.kavrel.example/ar?id=102";

class PlanTour : public Tour {
protected:
    /// The mean colour around the middle of a screenshot.
    QColor CenterOf(const QString& file) const {
        const QImage picture = Picture(file);
        const QRect middle(picture.rect().center() - QPoint(10, 10), QSize(20, 20));
        // Smooth scaling down to a single pixel gives the mean of the 20 x 20 pixels, which evens
        // out joints and grain.
        return picture.copy(middle).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }

    /// How far two screenshots differ where the room stands on its print, above the notices: the mean difference of
    /// the channels, from 0 to 255.
    double DifferenceOnThePrint(const QString& file, const QString& other) const {
        // Both pictures are brought to one format, so that only the colour channels can differ.
        const QImage one = Picture(file).convertToFormat(QImage::Format_RGB32);
        const QImage two = Picture(other).convertToFormat(QImage::Format_RGB32);
        const QRect area(40, 250, 360, 290);
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = two.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The area has 360 x 290 pixels of three channels, which makes 313200 values. A sum of
        // 313200 is therefore a mean difference of 1.
        return static_cast<double>(sum) / (3.0 * area.width() * area.height());
    }

    void TruncateCachedScenes() const {
        for (QDirIterator entries(Folder.filePath("cache/cache"), QDir::Files, QDirIterator::Subdirectories);
             entries.hasNext();) {
            QFile entry(entries.next());
            // Binary glTF files begin with these four letters. Only they are cut to half their
            // size, and the other cached files stay whole, so the app still finds its project but
            // not a complete scene.
            if (entry.open(QFile::ReadWrite) && entry.read(4) == "glTF") entry.resize(entry.size() / 2);
        }
    }
};

TEST_F(PlanTour, ARoomStandsOnItsPrintAndAtFullScale) {
    const TourResult tour = Play("plan-room");
    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0).join(' ').toStdString(), HasSubstr("printed plan"));
    // The room is 4 m wide at full scale, as the check of the seventh entry shows, so 0.16 m on
    // the print is a scale of 1:25.
    EXPECT_NEAR(tour.Box(1).Size().x, 0.16, 0.002) << "the print was found while looking around";
    EXPECT_THAT(tour.Texts(2), IsEmpty()) << "and no longer asked for";
    EXPECT_NEAR(tour.Box(3).Size().x, 0.16, 0.002);
    EXPECT_NEAR(tour.Box(3).Min.z, 2.46, 0.003);
    EXPECT_NEAR(tour.Box(4).Min.y, 0.75, 0.003);
    EXPECT_LT(tour.Box(4).Max.x, tour.Box(3).Center().x) << "the bath stands in the west";
    EXPECT_NEAR(CenterOf("from-south.png").hue(), 175, 20) << "teal tiles";
    EXPECT_NEAR(CenterOf("from-north.png").hue(), 35, 15) << "an oak door";
    // Hue says little about a colour that is nearly grey, so the oak must also be saturated.
    EXPECT_GT(CenterOf("from-north.png").saturation(), 70);

    const std::string atFullScale = tour.Texts(5).join(' ').toStdString();
    EXPECT_THAT(atFullScale, HasSubstr("tap the screen"));
    // At full scale the room is placed by a tap, so the request for the print must be gone.
    EXPECT_THAT(atFullScale, testing::Not(HasSubstr("printed plan")));
    EXPECT_THAT(tour.Box(6).Min, Near(Vec3(0, 0, 3), 0.02F));
    EXPECT_NEAR(tour.Box(6).Size().x, 4, 0.005);
    EXPECT_LT(tour.Box(7).Max.x, 1);
}

TEST_F(PlanTour, TheRoomIsDrawnWholeWhenItIsSaidToBeReady) {
    const TourResult tour = Play("plan-ready");
    ASSERT_TRUE(tour.Clean());
    // The room may still glide a little towards its print, and the light that the phone measures change a little.
    const double fromSettled = DifferenceOnThePrint("ready.png", "settled.png");
    // The bare print serves as the yardstick, since a fixed limit would depend on the light. If it
    // differs by 20, the ready picture must stay below 5 from the settled one.
    const double fromBarePrint = DifferenceOnThePrint("ready.png", "bare.png");
    EXPECT_LT(fromSettled, fromBarePrint / 4)
        << fromSettled << " from the settled room, " << fromBarePrint << " from the bare print";
}

TEST_F(PlanTour, AScannedProjectOpensOfflineAndRecoversFromATruncatedScene) {
    WriteQrCode("code.png", ProjectLink);
    // This first run fills the cache that the offline run below lives on.
    ASSERT_TRUE(PlayText("click planButton\nclick scanButton\nhold code.png\nawait planScreen").Clean());

    // Both later runs place the room with the same steps, and their only output is the box of the
    // floor, hence Box(0) in each.
    const QByteArray placeIt = "await leftToggle\nclick rightToggle\nscan\ntap\nbounds Floor\n";
    const TourResult offline = PlayText(placeIt, {ProjectLink, "--offline"});
    ASSERT_TRUE(offline.Clean());
    EXPECT_NEAR(offline.Box(0).Size().x, 3.6, 0.01);

    // The files are damaged while no app is running, so the next start meets them as they are.
    TruncateCachedScenes();
    // This run has the network again. It must first report the broken scene and then open the
    // project from the catalogue at its full size.
    const TourResult damaged =
        PlayText("await errorPanel\nclick catalogueButton\nawait cell\nclick cell 1\n" + placeIt, {ProjectLink});
    ASSERT_TRUE(damaged.Clean());
    EXPECT_THAT(damaged.Log.toStdString(), HasSubstr("cut off"));
    EXPECT_NEAR(damaged.Box(0).Size().x, 3.6, 0.01);
}

TEST_F(PlanTour, AStalledDownloadCanBeCancelledAndThePlanShared) {
    demo::DemoServices services({.Port = DemoPort, .StagingPort = 0});
    // The fault is set before the app starts, so the scene's very first request already hangs and
    // the script can cancel it.
    services.Traffic().Fail(".glb", demo::Fault::Stalled);
    const TourResult tour = Play("plan-cancel", {"--no-demo"});
    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Family bathroom"));
    EXPECT_THAT(tour.Texts(1).at(0).toStdString(), testing::EndsWith("/projects/page/101"));
    EXPECT_FALSE(Picture("cache/RecognitionDocument.jpg").isNull());
    // A cancelled download must not leave a partial scene behind.
    EXPECT_FALSE(Folder.exists("cache/data.glb"));
}

}  // namespace
}  // namespace kavrel::test
