/*
 * Checks that settings records fill themselves on construction and that an override file can
 * replace single fields by type and field name. The override tests write `cfg/settings.json` under
 * a temporary persistent data path, call `LoadSettingsOverrides` and read the fields back. `Novel`
 * supplies a JSON value and the field content it should lead to, and the table of cases ties the
 * names used in the file to pointers into one `AppSettings` object. The file has to be written
 * before the load.
 */
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "app/AppSettings.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel {
namespace {

TEST(AppSettings, EveryRecordOfTheAssetIsBound) {
    // The capture has to exist before the settings, because the lines of interest are those logged
    // while they are constructed.
    const test::LogCapture log;
    const AppSettings settings;
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    // A silent log would also fit a load that did nothing, so one value is read back as well.
    EXPECT_EQ(settings.SessionService.URL(), "http://127.0.0.1:41710/session/v1/");
}

/// Gives a value for the override file that no record has yet, and what the field holds after it.
template <class T>
std::pair<Json, T> Novel() {
    // The JSON names only `g`, and the expected colour has 0.25 there and zero in the other three
    // channels. A channel that is left out must therefore become zero instead of keeping its
    // earlier value. 0.25 is exact in a float, so the comparison needs no tolerance.
    if constexpr (std::same_as<T, Color>) {
        return {{{"g", 0.25}}, {0, 0.25F, 0, 0}};
    } else if constexpr (std::same_as<T, QString>) {
        return {"novel", "novel"};
    } else {
        // Serves both `int` and `float` fields; 77 is exact in either type.
        return {77, 77};
    }
}

// Deployed override files hold these names, so none of them may change.
TEST(AppSettings, AllNineteenRecordsAnswerToTheirTypeNames) {
    struct Case {
        const char* Type;
        const char* Name;
        // Points into the `AppSettings` object below, which must outlive the case. The pointer
        // type held here also selects the `T` for `Novel`, so a field of another type needs a new
        // alternative here and a fitting branch there.
        std::variant<int*, float*, QString*, Color*> Field;
    };
    AppSettings settings;
    // One field stands for its whole record. `PreviewSideSize` occurs under two types, so a lookup
    // by field name alone would not do: the override for the tile directory must leave the
    // geometry directory at its old value, or the later case fails its first check.
    const std::vector<Case> cases{
        {"com.kavrel.merovan.Settings.GeneralSettings", "WebRequestTimeout",
         &settings.GeneralSettings.WebRequestTimeout},
        {"com.kavrel.merovan.Services.SessionService.SessionServiceNetworkAdapter+Settings", "BaseURL",
         &settings.SessionService.BaseURL},
        {"com.kavrel.merovan.Services.SessionService.SessionServiceIntegration+Settings",
         "SessionUpdateIntervalSeconds", &settings.SessionServiceIntegration.SessionUpdateIntervalSeconds},
        {"com.kavrel.merovan.Services.QR.ARQRProvider+Settings", "TextureScaleFactor",
         &settings.QRScanSettings.TextureScaleFactor},
        {"com.kavrel.merovan.Workmodes.ARPlan.ImageAnchoring.KavrelARImageAnchor+Settings", "RotationSpeed",
         &settings.ARImageTrackingSettings.RotationSpeed},
        {"com.kavrel.merovan.Workmodes.ARPlan.ARProjectDataLoader+Settings", "RecognitionImageSize",
         &settings.ARPlanLoaderSettings.RecognitionImageSize},
        {"com.kavrel.merovan.Views.ARTile.TileView+Settings", "TextureRotationMultiplier",
         &settings.TileViewSettings.TextureRotationMultiplier},
        {"com.kavrel.merovan.Services.Providers.Tiling.TressolaItemInfoProvider+Settings", "ItemInfoProviderEndpoint",
         &settings.TressolaItemInfoSettings.ItemInfoProviderEndpoint},
        {"com.kavrel.merovan.Services.Providers.Tiling.KavrelTileRendererTileTextureProvider+Settings", "Credentials",
         &settings.TileBackendSettings.Credentials},
        {"com.kavrel.merovan.Workmodes.ARTile.DefaultTilingSettings", "DefaultGroutId",
         &settings.TilingSettings.DefaultGroutId},
        {"com.kavrel.merovan.Services.ItemDirectoryBrowser.TileDirectoryBrowserProvider+Settings", "PreviewSideSize",
         &settings.TileDirectorySettings.PreviewSideSize},
        {"com.kavrel.merovan.Services.ItemDirectoryBrowser.GroutDirectoryBrowserProvider+Settings", "BackendUrl",
         &settings.GroutDirectorySettings.BackendUrl},
        {"com.kavrel.merovan.Services.ItemDirectoryBrowser.ARPlanDirectoryBrowserProvider+Settings",
         "ProjectCollectionUrl", &settings.ARPlanDirectorySettings.ProjectCollectionUrl},
        {"com.kavrel.armeasure.EdgeDetection.AREdgeDetection+Settings", "EdgeJoinDistance",
         &settings.EdgeDetectionSettings.EdgeJoinDistance},
        {"com.kavrel.merovan.Views.ARMeasure.ARMeasureReticle+Settings", "PointMergeDistance",
         &settings.MeasureReticleSettings.PointMergeDistance},
        {"com.kavrel.merovan.Services.ItemDirectoryBrowser.ARPlaceDirectoryBrowserProvider+Settings", "PreviewSideSize",
         &settings.GeometryDirectorySettings.PreviewSideSize},
        {"com.kavrel.merovan.Views.ARPlace.ARPlaceView+Settings", "GeometryRotationMultiplier",
         &settings.PlaceViewSettings.GeometryRotationMultiplier},
        {"com.kavrel.merovan.Services.ItemDirectoryBrowser.RecentProviderSettings", "MaxNumberOfRecentItems",
         &settings.RecentProvidersSettings.MaxNumberOfRecentItems},
        {"com.kavrel.merovan.Views.ARMeasure.ARMeasureView+Settings", "SelectedSegmentColor",
         &settings.MeasureViewSettings.SelectedSegmentColor},
    };

    const test::TempPaths paths;
    // The settings object and the path are shared by all cases. Each turn replaces the file, while
    // fields overridden in earlier turns keep their new values.
    for (const Case& record : cases) {
        SCOPED_TRACE(record.Type);
        // `std::visit` calls this with the pointer that the case holds, and `T` is deduced from it
        // without the `const`.
        const auto overrideField = [&]<class T>(const T* field) {
            const auto [value, expected] = Novel<T>();
            const Json setting{{"Name", record.Name}, {"Value", value}};
            const Json category{{"Type", record.Type}, {"Settings", Json::array({setting})}};
            const Json file{{"FormatVersion", 1}, {"Categories", Json::array({category})}};
            Files::Write(paths.PersistentData + "/cfg/settings.json", QByteArray::fromStdString(file.dump()));

            // Guards the check after the load: a field that already held the novel value would
            // pass even if the override were ignored.
            EXPECT_NE(*field, expected);
            settings.LoadSettingsOverrides(paths);
            EXPECT_EQ(*field, expected);
        };
        std::visit(overrideField, record.Field);
    }
}

TEST(AppSettings, TheOverrideFileHasTheLastWord) {
    const test::TempPaths paths;
    Files::Write(paths.PersistentData + "/cfg/settings.json", R"({"FormatVersion": 1, "Categories": [
        {"Type": "com.kavrel.merovan.Settings.GeneralSettings",
         "Settings": [{"Name": "OnlinePlatformUrl", "Value": "https://elsewhere/"}]},
        {"Type": "com.kavrel.merovan.Services.QR.ARQRProvider+Settings",
         "Settings": [{"Name": "TextureScaleFactor", "Value": 0.125}]}]})");
    AppSettings settings;
    // Set in code and absent from the file, although the file does override another field of the
    // same record. It must still be 3 after the load, which shows that an override replaces single
    // fields and does not reset the rest of the record.
    settings.GeneralSettings.WebRequestTimeout = 3;
    settings.LoadSettingsOverrides(paths);

    EXPECT_EQ(settings.GeneralSettings.OnlinePlatformUrl, "https://elsewhere/");
    EXPECT_EQ(settings.QRScanSettings.TextureScaleFactor, 0.125F);
    EXPECT_EQ(settings.GeneralSettings.WebRequestTimeout, 3);
}

}  // namespace
}  // namespace kavrel
