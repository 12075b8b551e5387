/*
 * Checks what the simulated cameras draw, and the depth, probes and light that go with it, against
 * where things stand in the room. Each test changes the room or the phone, then steps a frame or
 * takes a picture straight from a stream. Orientation is read from a picture of four differently
 * coloured quarters. Places are given in room coordinates and pass through `InSession` before they
 * are compared with a frame, whose axes are those of the session.
 */
#include <cmath>

#include <QTransform>

#include <gmock/gmock.h>

#include "demo/prints/QrCode.h"
#include "platform/QrDecoder.h"
#include "simulator/TrackedRoom.h"
#include "simulator/camera/SimulatedCamera.h"
#include "support/Matchers.h"

namespace kavrel::simulator {
namespace {

using CameraPicture = TrackedRoom;

constexpr QSize Portrait(432, 912);
constexpr QSize Landscape(912, 432);
constexpr QRgb TopLeft = qRgb(255, 0, 0);
constexpr QRgb TopRight = qRgb(0, 255, 0);
constexpr QRgb BottomLeft = qRgb(0, 0, 255);

// Enlarging two by two pixels without smoothing gives sharp blocks of 128 by 128 pixels, so
// samples near the centre keep their exact colour. The bottom right stays black.
QImage Quadrants() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(0, 0, TopLeft);
    picture.setPixel(1, 0, TopRight);
    picture.setPixel(0, 1, BottomLeft);
    return picture.scaled(256, 256);
}

QImage Shrunk(const QImage& picture, int divisor) {
    return picture.scaled(picture.size() / divisor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST_F(CameraPicture, HeldAndHangingCodesDecodeFromReducedFramesOfBothCameras) {
    const QString hanging = "https://plans.example/ar/project?id=0b1e6a52-77c4-4d0e-9a35-1f2e3d4c5b6a";
    const QString held = "https://tiles.example/ar/tile?manufacturer=Nordstein&item=T-1042&grout=G-7&size=600x300";
    Bathroom.Hang(demo::DrawQrCard(hanging, "Project", "Family bathroom"));
    const Vec3 card = Bathroom.Prints()[0].Place.Center.Position;
    const auto stream = SimulatedCamera(Bathroom, Handset).Start({3840, 2160});
    const auto expectCode = [&](const std::optional<QString>& text) {
        EXPECT_EQ(QrDecoder::DecodeGrey(Shrunk(Tracking.AcquireCpuImage(), 2)), text);
        EXPECT_EQ(QrDecoder::DecodeColour(Shrunk(stream->Picture(), 4)), text);
    };

    for (const QSize screen : {Portrait, Landscape}) {
        Handset.ScreenSize = screen;
        Look(card + Vec3(1, 0.1F, 0.15F), card);
        expectCode(hanging);
        // No frame is stepped before the next check, so both cameras must draw from the phone's
        // present pose to lose the code.
        Handset.SetPose(Bathroom.StartPose());
        expectCode(std::nullopt);
        Handset.HeldPicture = demo::DrawQrCard(held, "Tile", "Slate");
        expectCode(held);
        EXPECT_EQ(QrDecoder::DecodeColour(NextFrame().Picture), held);
        // Otherwise the held card would still be in the picture when the second pass looks for the
        // hanging one.
        Handset.HeldPicture = {};
    }
}

TEST_F(CameraPicture, TheSensorsPictureStandsUprightWhenTurnedByItsAngle) {
    Handset.HeldPicture = Quadrants();
    const auto stream = SimulatedCamera(Bathroom, Handset).Start({600, 400});
    for (const QSize screen : {Portrait, Landscape}) {
        Handset.ScreenSize = screen;
        // A request for 600 by 400 yields 640 by 360 whichever way the screen is held; the
        // rotation angle tells how to turn it upright.
        EXPECT_EQ(stream->Picture().size(), QSize(640, 360));
        const QImage upright = stream->Picture().transformed(QTransform().rotate(stream->VideoRotationAngle()));
        const QPoint center = upright.rect().center();
        // Two neighbouring corners settle it: a mirroring would swap them, and any turn would
        // bring blue or black to one of them.
        EXPECT_EQ(upright.pixel(center + QPoint(-50, -50)), TopLeft);
        EXPECT_EQ(upright.pixel(center + QPoint(50, -50)), TopRight);
    }
}

TEST_F(CameraPicture, PictureAndDepthAgreeWithTheReportedPoseAndFieldOfView) {
    const Vec3 center = Bathroom.TableTopCenter();
    // The print lies with its right along +x and its top along +z, hence red at the offset (-0.01,
    // 0, 0.01).
    Bathroom.Lay(Quadrants(), 0.4F, center);
    Tracking.Configure({.Depth = EnvironmentDepthMode::Best});
    for (const QSize screen : {Portrait, Landscape}) {
        Handset.ScreenSize = screen;
        // Aiming beside the print's centre keeps the samples off the middle of the screen, where a
        // wrong focal length would not show.
        const TrackingFrame& frame = Look({2.9F, 1.6F, 1.5F}, center + Vec3(0.1F, 0, 0.1F));
        ASSERT_EQ(frame.Picture.size(), screen);
        // The field of view is vertical, so the height sets the scale: 60 degrees on 912 pixels
        // would give 456 / 0.577, about 790 pixels.
        const float focalLength =
            static_cast<float>(screen.height()) / 2 / std::tan(glm::radians(frame.FieldOfView / 2));
        // A centimetre from where the four colours meet.
        for (const auto& [offset, color] :
             {std::pair(Vec3(-0.01F, 0, 0.01F), TopLeft), std::pair(Vec3(0.01F, 0, 0.01F), TopRight),
              std::pair(Vec3(-0.01F, 0, -0.01F), BottomLeft)}) {
            const Vec3 local = frame.CameraPose.Inverse() * InSession(center + offset);
            // Pixel rows count downwards, so y is negated. In portrait, with a focal length of
            // 790, the point (0.1, 0.05, 1) lands at (216 + 79, 456 - 39.5), cut to (295, 416).
            const glm::ivec2 pixel =
                Vec2(screen.width(), screen.height()) / 2.0F + Vec2(local.x, -local.y) / local.z * focalLength;
            EXPECT_EQ(frame.Picture.pixel(pixel.x, pixel.y), color);
            // Depth is measured along the viewing axis, not along the ray, and at this setting its
            // grid has one value for each pixel of the picture.
            EXPECT_NEAR(frame.Depth->Metres[pixel.y * frame.Depth->Width + pixel.x], local.z, 0.003);
        }
    }
}

TEST_F(CameraPicture, DepthHasNoHolesInAnyDirection) {
    Tracking.Configure({.Depth = EnvironmentDepthMode::Medium});
    for (const Pose& pose : Tracking.ScanPoses()) {
        Handset.SetPose(pose);
        EXPECT_LT(std::ranges::max(NextFrame().Depth->Metres), 3);
    }
}

TEST_F(CameraPicture, IsRedrawnOnlyWhenSomethingChanged) {
    Tracking.Configure({.Depth = EnvironmentDepthMode::Fastest});
    const std::function<void()> changes[] = {
        [&] { Handset.Turn(0.1F, 0); },
        [&] { Bathroom.Lay(Quadrants(), 0.3F, {2, 0, 2}); },
        [&] { Handset.HeldPicture = Quadrants(); },
        [&] { Handset.ScreenSize = Landscape; },
    };
    for (const auto& change : changes) {
        const TrackingFrame before = NextFrame();
        // Copies of a QImage share its key and a newly drawn one gets another, so this tells a
        // reused picture from an identical one drawn again.
        EXPECT_EQ(NextFrame().Picture.cacheKey(), before.Picture.cacheKey());
        EXPECT_EQ(NextFrame().Depth, before.Depth);
        // The changes pile up from pass to pass, so each must differ from what the earlier ones
        // left.
        change();
        EXPECT_NE(NextFrame().Picture.cacheKey(), before.Picture.cacheKey());
        EXPECT_NE(NextFrame().Depth, before.Depth);
    }
}

TEST_F(CameraPicture, ProbesAndLightAreInTheSessionsAxes) {
    Handset.Yaw = 90;
    // The reset takes over the phone's heading: the session's +z is now the room's +x, and its +x
    // the room's -z.
    Tracking.Reset();
    Bathroom.Lay(Quadrants(), 2, {2, 0, 1.5F});
    const auto probe = Tracking.AddProbe({InSession({2, 0.3F, 1.5F})});
    const TrackingFrame frame = NextFrame();
    ASSERT_EQ(frame.Probes.size(), 1U);
    EXPECT_EQ(frame.Probes[0].Id, probe);
    EXPECT_FALSE(frame.Light.MainLightDirection);
    // Facing +x, the print's top right is ahead on the left, and its bottom left behind on the right.
    const QImage& panorama = frame.Probes[0].Panorama;
    // With the middle column straight ahead, 3/8 of the width is 45 degrees to the left and 7/8 is
    // 135 degrees to the right. 3/4 of the height is 45 degrees down, which from 0.3 m up meets
    // the floor about 0.21 m away in x and in z, well within the print.
    EXPECT_EQ(panorama.pixel(panorama.width() * 3 / 8, panorama.height() * 3 / 4), TopRight);
    EXPECT_EQ(panorama.pixel(panorama.width() * 7 / 8, panorama.height() * 3 / 4), BottomLeft);

    // With this one gone, the single probe of the next frame must be the automatic one, in the
    // middle of the room.
    Tracking.RemoveProbe(frame.Probes[0].Id);
    Tracking.Configure({.LightEstimation = true, .EnvironmentProbes = true});
    const TrackingFrame lit = NextFrame();
    ASSERT_EQ(lit.Probes.size(), 1U);
    EXPECT_THAT(lit.Probes[0].ProbePose.Position, test::Near(InSession({2, 1.25F, 1.5F})));
    // The window is on the left, and the dark print on the floor sends little light up.
    const Vec3 sun = lit.Light.MainLightDirection.value_or(Vec3(0));
    EXPECT_GT(sun.x, 0.4F);
    EXPECT_LT(sun.y, -0.6F);
    const auto ambient = lit.Light.AmbientSphericalHarmonics.value_or(SphericalHarmonics());
    EXPECT_NEAR(ambient.Evaluate(Axis::Up).g, 0.7, 0.15);
    EXPECT_LT(ambient.Evaluate(Axis::Down).g, ambient.Evaluate(Axis::Up).g - 0.15F);
    EXPECT_GT(lit.Light.AverageBrightness, 0.5F);
}

}  // namespace
}  // namespace kavrel::simulator
