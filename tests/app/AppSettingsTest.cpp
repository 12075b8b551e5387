#include <gmock/gmock.h>

#include "app/AppSettings.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel {
namespace {

TEST(AppSettings, EveryRecordOfTheAssetIsBound) {
    const test::LogCapture log;
    const AppSettings settings;
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_EQ(settings.SessionService.URL(), "http://127.0.0.1:41710/session/v1/");
}

TEST(AppSettings, TheOverrideFileHasTheLastWord) {
    const test::TempPaths paths;
    Files::Write(paths.PersistentData + "/cfg/settings.json", R"({"FormatVersion": 1, "Categories": [
        {"Type": "com.kavrel.merovan.Settings.GeneralSettings",
         "Settings": [{"Name": "OnlinePlatformUrl", "Value": "https://elsewhere/"}]},
        {"Type": "com.kavrel.merovan.Services.QR.ARQRProvider+Settings",
         "Settings": [{"Name": "TextureScaleFactor", "Value": 0.125}]}]})");
    AppSettings settings;
    settings.GeneralSettings.WebRequestTimeout = 3;
    settings.LoadSettingsOverrides(paths);

    EXPECT_EQ(settings.GeneralSettings.OnlinePlatformUrl, "https://elsewhere/");
    EXPECT_EQ(settings.QRScanSettings.TextureScaleFactor, 0.125F);
    EXPECT_EQ(settings.GeneralSettings.WebRequestTimeout, 3);
}

}  // namespace
}  // namespace kavrel
