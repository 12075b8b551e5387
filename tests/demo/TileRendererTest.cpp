/*
 * Renders tile textures and measures them pixel by pixel: where the grout lies, how wide it is,
 * and whether the maps agree on it. Further tests compare the columns at a texture's edges to see
 * that it repeats without a seam, and read drawn QR codes back.
 */
#include <gmock/gmock.h>

#include "demo/prints/QrCode.h"
#include "demo/tiles/TileRenderer.h"
#include "platform/QrDecoder.h"
#include "support/Matchers.h"

namespace kavrel::demo {
namespace {

Vec3 ColorAt(const QImage& image, int x, int y) {
    const QColor color = image.pixelColor(x, y);
    return {color.redF(), color.greenF(), color.blueF()};
}

/// The mean step in colour between two columns.
float Step(const QImage& image, int left, int right) {
    float sum = 0;
    for (int y = 0; y < image.height(); ++y) sum += glm::distance(ColorAt(image, left, y), ColorAt(image, right, y));
    return sum / static_cast<float>(image.height());
}

TEST(TileRenderer, PutsTheGroutInJointsOfTrueSizeAndSinksThem) {
    const Tile& tile = *FindTile("2301");  // white and glossy, 200 x 100
    const Grout& grout = *FindGrout("28");
    const TextureSet set = RenderTextures(tile, grout, 1024);
    const Vec2 pixel = RepeatSize(tile) / 1024.0F;
    // The row 50 below the top edge, halfway down a tile that is 100 high.
    const int middle = static_cast<int>(50 / pixel.y);

    std::vector<int> joint;  // the first inner one of the top row
    for (int x = 50; x < 250; ++x) {
        if (glm::distance(ColorAt(set.Diffuse, x, middle), grout.Color) < 0.5F) joint.push_back(x);
    }
    ASSERT_FALSE(joint.empty());
    // The joint is 4 wide and centred on the tile's edge at 200, so it runs from 198 to 202. Both
    // checks allow an error of one pixel.
    EXPECT_NEAR(static_cast<float>(joint.front()) * pixel.x, 198, pixel.x);
    EXPECT_NEAR(static_cast<float>(joint.size()) * pixel.x, 4, pixel.x);

    const int inJoint = joint[joint.size() / 2];
    EXPECT_LT(qAlpha(set.Reflection.pixel(inJoint, middle)), qAlpha(set.Reflection.pixel(80, middle)) / 2);
    EXPECT_LT(qGray(set.Displacement.pixel(inJoint, middle)), qGray(set.Displacement.pixel(80, middle)));
    // A channel of 0.5 means no tilt, so more than 0.55 in red leans to the right and in green
    // upwards.
    EXPECT_GT(ColorAt(set.Normal, joint.front() - 1, middle).r, 0.55F) << "a right edge faces right";
    EXPECT_GT(ColorAt(set.Normal, 80, 2).g, 0.55F) << "a top edge faces up";
}

TEST(TileRenderer, TilesThatCrossTheTexturesEdgeContinueOnTheOtherSide) {
    for (const char* id : {"2101", "1105", "1305"}) {
        const QImage image = RenderTextures(*FindTile(id), *FindGrout("21"), 256).Diffuse;
        // Columns 255 and 0 become neighbours when the texture repeats. Their step may be little
        // more than that of two ordinary neighbours, and must be clearly less than that of two
        // columns far apart.
        EXPECT_LT(Step(image, 255, 0), 1.5F * Step(image, 0, 1)) << id;
        EXPECT_LT(Step(image, 255, 0), 0.6F * Step(image, 127, 0)) << id;
    }
}

TEST(QrCode, HoldsAnyText) {
    for (const QString& text : {QString("1"), QString("Grüße → 浴室"), QString(400, 'x')}) {
        // Covers one character, text beyond Latin letters, and a length that needs a large code.
        EXPECT_EQ(QrDecoder::DecodeGrey(DrawQrCode(text, 3)), text);
    }
}

}  // namespace
}  // namespace kavrel::demo
