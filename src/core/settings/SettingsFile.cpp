/*
 * Reads a settings document into plain categories and settings, without knowing which records or
 * fields exist. The version is checked before the categories are looked at, so a document of
 * another version may have any form beneath its root. Values stay raw JSON until they are assigned
 * to a field.
 */
#include "core/settings/SettingsFile.h"

#include "core/settings/SettingValue.h"
#include "platform/Errors.h"

namespace kavrel::SettingsFile {
namespace {

/// Null when `object` has no such member.
Json Member(const Json& object, const char* name) {
    if (!object.is_object()) throw FormatError(QString("An object with \"%1\" is needed.").arg(name));
    return object.value(name, Json());
}

// A missing list passes through as null, so "Categories" or "Settings" may be left out; any other
// non-array throws.
Json List(const Json& object, const char* name) {
    Json list = Member(object, name);
    if (!list.is_null() && !list.is_array()) throw FormatError(QString("\"%1\" is not an array.").arg(name));
    return list;
}

// A missing or null member gives the default of `T`: 0 for a number, a null text for a QString.
template <class T>
T Value(const Json& object, const char* name) {
    T result{};
    if (const Json member = Member(object, name); !member.is_null()) SettingValue::Read(member, result);
    return result;
}

SettingCategory ReadCategory(const Json& json) {
    SettingCategory category{.Type = Value<QString>(json, "Type")};
    for (const Json& setting : List(json, "Settings")) {
        // An absent "Value" and an explicit null both arrive as null; the field's type decides
        // later whether null is allowed.
        category.Settings.push_back({Value<QString>(setting, "Name"), Member(setting, "Value")});
    }
    return category;
}

}  // namespace

std::optional<Settings> TryDeserializeSettings(const Json& root) {
    // A missing version reads as 0 and so does not match. SettingValue's leniency applies here
    // too: "1" as text is accepted. A root that is not an object throws.
    if (Value<int>(root, "FormatVersion") != Settings::FormatVersion) return std::nullopt;
    Settings settings;
    for (const Json& category : List(root, "Categories")) settings.Categories.push_back(ReadCategory(category));
    return settings;
}

}  // namespace kavrel::SettingsFile
