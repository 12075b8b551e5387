#pragma once

#include <QString>

#include "core/settings/SettingsRecord.h"

namespace kavrel::ARTile {

/// The grout that every new surface starts with.
struct DefaultTilingSettings {
    float DefaultGroutSize = 5;
    QString DefaultGroutId = "21";

    KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Workmodes.ARTile.DefaultTilingSettings", DefaultGroutSize,
                           DefaultGroutId)
};

}  // namespace kavrel::ARTile
