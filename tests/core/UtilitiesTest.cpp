/*
 * Checks debug logging, Base64 encoding and image resizing on tiny inputs.
 */
#include <gmock/gmock.h>

#include "core/logging/KvLog.h"
#include "core/util/StringExtensions.h"
#include "core/util/TextureExtensions.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

TEST(KvLog, TracesFromTheMomentDebuggingIsSwitchedOn) {
    const test::LogCapture log;
    GeneralSettings settings;
    const KvLog::SettingsBinding binding(settings);
    KvLog::LogTrace("A", "B", "early");
    // The binding was made before this change, so the flag must be read at each call.
    settings.IsDebug = true;
    KvLog::LogTrace("A", "B", "C");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("A::B C"));
}

TEST(StringExtensions, Base64IsOfTheUtf8Bytes) {
    // The ü becomes the two bytes C3 BC, and the slash shows the standard alphabet, not the URL
    // one.
    EXPECT_EQ(StringExtensions::ToBase64(QString("ü?>?")), "w7w/Pj8=");
}

TEST(TextureExtensions, ResizingFiltersAndNeverGivesLessThanAPixel) {
    QImage stripes = TextureExtensions::CreateAlphaTexture(2, 1);
    stripes.setPixelColor(0, 0, Qt::white);
    const QImage pixel = TextureExtensions::ResizeFast(stripes, 0, 0);
    ASSERT_EQ(pixel.size(), QSize(1, 1));
    // One opaque and one clear pixel average to (255 + 0) / 2, about 128.
    EXPECT_NEAR(pixel.pixelColor(0, 0).alpha(), 128, 2);
    EXPECT_TRUE(TextureExtensions::ResizeFast({}, 4, 4).isNull());
}

}  // namespace
}  // namespace kavrel
