#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/Json.h"

/// The form of the settings asset and of the override file:
///
///     {"FormatVersion": 1, "Categories": [{"Type": "<record>", "Settings": [{"Name": "<field>", "Value": 12}]}]}
namespace kavrel::SettingsFile {

struct Setting {
    QString Name;
    Json Value;
};

struct SettingCategory {
    /// The full type name of a settings record.
    QString Type;
    std::vector<Setting> Settings;
};

struct Settings {
    /// The only one that is read.
    static constexpr int FormatVersion = 1;

    std::vector<SettingCategory> Categories;
};

/// None for a document of another version, or of none. Throws `FormatError` for one that is not of this form.
std::optional<Settings> TryDeserializeSettings(const Json& root);

}  // namespace kavrel::SettingsFile
