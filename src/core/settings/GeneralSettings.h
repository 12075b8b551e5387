#pragma once

#include <QString>
#include <QStringList>

#include "core/settings/SettingsRecord.h"

namespace kavrel {

/// The values that several parts of the app read. A prefix marks a code whose text contains it anywhere.
struct GeneralSettings {
    QString OrluneLandingPageUrl = "https://orlune.kavrel.example/";
    /// Ends with "/". The base of the room upload.
    QString OnlinePlatformUrl = "https://platform.kavrel.example/";
    QString ARPlanQRCodePrefix = "app.kavrel.example/ar";
    QStringList LegacyARPlanQRCodePrefixes;
    QString ARTileQRCodePrefix = "app.kavrel.example/sku";
    int WebRequestTimeout = 10;          ///< seconds
    int ExtendedWebRequestTimeout = 90;  ///< seconds
    /// Writes trace lines, and sends the tile renderer's requests to its staging endpoints.
    bool IsDebug = false;
    int QualityLevelIndex = 6;

    KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Settings.GeneralSettings", OrluneLandingPageUrl, OnlinePlatformUrl,
                           ARPlanQRCodePrefix, LegacyARPlanQRCodePrefixes, ARTileQRCodePrefix, WebRequestTimeout,
                           ExtendedWebRequestTimeout, IsDebug, QualityLevelIndex)
};

}  // namespace kavrel
