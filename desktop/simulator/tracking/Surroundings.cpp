/*
 * Draws the room as a panorama by way of six cube views, and derives the ambient light from such a
 * panorama. DrawPanorama and DiffuseLight share DirectionOf, so that a pixel is read back in the
 * direction it was drawn for. EstimateLight combines the two on a tiny panorama and adds a fixed
 * main light from the sun's direction.
 */
#include "simulator/tracking/Surroundings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/constants.hpp>

#include "simulator/camera/Exposure.h"
#include "simulator/room/Daylight.h"

namespace kavrel::simulator {
namespace {

// Takes the pixel's centre; the middle looks along +z and the top row up. At 48 by 24, pixel (24,
// 12) points 3.75 degrees to the right and 3.75 degrees down.
Vec3 DirectionOf(const QImage& panorama, int x, int y) {
    const Vec2 share = (Vec2(x, y) + 0.5F) / Vec2(panorama.width(), panorama.height()) - 0.5F;
    const float yaw = share.x * glm::two_pi<float>();
    const float pitch = share.y * glm::pi<float>();
    return {std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

SphericalHarmonics DiffuseLight(const QImage& panorama) {
    // For each term, the square of its basis constant times the share of its band that a matt surface passes on.
    constexpr std::array Weights{1.0F, 2.0F, 2.0F, 2.0F, 15.0F / 4, 15.0F / 4, 5.0F / 16, 15.0F / 4, 15.0F / 16};
    SphericalHarmonics light;
    float sphere = 0;
    for (int y = 0; y < panorama.height(); ++y) {
        for (int x = 0; x < panorama.width(); ++x) {
            const Vec3 n = DirectionOf(panorama, x, y);
            // The cosine of the pitch: rows near the poles crowd many pixels into little of the
            // sphere and must count for less.
            const float solidAngle = std::hypot(n.x, n.z);
            const Color color = Color::From(panorama.pixelColor(x, y));
            // Light adds up in linear values, not in sRGB ones.
            const Vec3 radiance = glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b));
            const std::array terms{
                1.0F, n.y, n.z, n.x, n.x * n.y, n.y * n.z, 3 * n.z * n.z - 1, n.x * n.z, n.x * n.x - n.y * n.y};
            for (std::size_t i = 0; i < terms.size(); ++i) {
                light.Coefficients[i] += radiance * (terms[i] * Weights[i] * solidAngle);
            }
            sphere += solidAngle;
        }
    }
    // Turns the sums into means over the sphere, so 4 pi cancels out of the weights: for the
    // second band, 3 / (4 pi) * 2/3 * 4 pi = 2.
    for (Vec3& coefficient : light.Coefficients) coefficient /= sphere;
    return light;
}

}  // namespace

QImage DrawPanorama(const Room& room, const Pose& center, int height) {
    struct Side {
        Quat ToLocal;
        View Seen;
        QImage Picture;
    };
    // The sides of a cube, in the order +x, -x, +y, -y, +z, -z.
    std::vector<Side> sides;
    // Enough to keep the panorama's sharpness where a side is coarsest, at its centre: for a
    // height of 256, a side of 170 has 85 pixels per radian there, the panorama about 81.
    const int size = height * 2 / 3;
    for (const Vec2 angles : {Vec2(0, 90), Vec2(0, -90), Vec2(-90, 0), Vec2(90, 0), Vec2(0, 0), Vec2(0, 180)}) {
        const Quat turn = Euler({angles, 0});
        const View view{{center.Position, center.Rotation * turn}, {size, size}, static_cast<float>(size) / 2};
        sides.push_back({glm::inverse(turn), view, Exposure(room, view).Picture()});
    }

    QImage panorama(2 * height, height, QImage::Format_RGB32);
    for (int y = 0; y < panorama.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(panorama.scanLine(y));
        for (int x = 0; x < panorama.width(); ++x) {
            const Vec3 direction = DirectionOf(panorama, x, y);
            const Vec3 reach = glm::abs(direction);
            const int axis = reach.x >= std::max(reach.y, reach.z) ? 0 : (reach.y >= reach.z ? 1 : 2);
            // Relies on the order of `sides`. For (0.1, -0.9, 0.2) the longest axis is 1 and
            // negative, which gives index 3, the side that looks down.
            const Side& side = sides[2 * axis + (direction[axis] < 0 ? 1 : 0)];
            // A direction right on a side's edge can project to `size`, one past the last pixel.
            const glm::ivec2 pixel = glm::clamp(glm::ivec2(side.Seen.Project(side.ToLocal * direction)), 0, size - 1);
            row[x] = side.Picture.pixel(pixel.x, pixel.y);
        }
    }
    return panorama;
}

LightEstimate EstimateLight(const Room& room, const Pose& sessionOrigin) {
    const SphericalHarmonics ambient =
        DiffuseLight(DrawPanorama(room, {room.Size() / 2.0F, sessionOrigin.Rotation}, 24));
    const Vec3 mean = ambient.Coefficients[0];
    // Dividing by the strongest channel keeps the hue and leaves the brightness out.
    const Vec3 tint = glm::convertLinearToSRGB(mean / std::max({mean.r, mean.g, mean.b}));
    return {.AverageColorTemperature = 6300,
            .ColorCorrection = Color{tint.r, tint.g, tint.b},
            .MainLightDirection = glm::inverse(sessionOrigin.Rotation) * Daylight(room.Layout()).SunDirection(),
            .MainLightColor = Color{1, 0.98F, 0.94F},
            .MainLightBrightness = 0.55F,
            .AmbientSphericalHarmonics = ambient};
}

float AverageBrightness(const QImage& picture) {
    constexpr int Samples = 12;
    int sum = 0;
    for (int row = 0; row < Samples; ++row) {
        for (int column = 0; column < Samples; ++column) {
            // For a width of 1200 the columns are 0, 100 and so on to 1100, so they stay inside
            // the picture.
            sum += qGray(picture.pixel(column * picture.width() / Samples, row * picture.height() / Samples));
        }
    }
    return static_cast<float>(sum) / (255 * Samples * Samples);
}

}  // namespace kavrel::simulator
