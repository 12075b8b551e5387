#pragma once

#include "core/settings/SettingsRecord.h"

namespace kavrel {

struct RecentProviderSettings {
    /// How many entries each recent list keeps.
    int MaxNumberOfRecentItems = 0;

    KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.ItemDirectoryBrowser.RecentProviderSettings",
                           MaxNumberOfRecentItems)
};

}  // namespace kavrel
