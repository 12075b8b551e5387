/*
 * Parses a document, then writes its values straight into the bound records through the setters
 * that Bind stored, which is why const methods change settings. The whole document is read before
 * the first assignment, so a malformed structure changes nothing. Values are applied in document
 * order, and the last of several for one field wins.
 */
#include "core/settings/SettingsOverrides.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ParseJson.h"

namespace kavrel {

void SettingsOverrides::Apply(const QByteArray& document, const QString& source) const {
    try {
        const Json root = ParseJson(document, JsonComments::Skipped);
        if (const auto settings = SettingsFile::TryDeserializeSettings(root)) ApplySettings(*settings);
    } catch (const std::exception& error) {
        // Puts the source in front of the cause. With `true` for a timeout the message ends in
        // "WebRequestTimeout on com.kavrel.merovan.Settings.GeneralSettings: An integer is
        // needed."
        throw SettingsError(source + ": " + error.what());
    }
}

void SettingsOverrides::ApplyFile(const QString& path) const {
    if (Files::Exists(path)) Apply(Files::Read(path), path);
}

void SettingsOverrides::ApplySettings(const SettingsFile::Settings& settings) const {
    for (const SettingsFile::SettingCategory& category : settings.Categories) {
        const auto record = _records.find(category.Type);
        if (record == _records.end()) {
            Log::Error("Unable to find local type for the serialized type! Version mismatch?");
            // Skips this category alone; the ones after it are still applied.
            continue;
        }
        for (const auto& [name, value] : category.Settings) {
            const auto field = record->second.find(name);
            if (field != record->second.end()) Assign(field->second, value, name + " on " + category.Type);
        }
    }
}

void SettingsOverrides::Assign(const Field& field, const Json& value, const QString& subject) {
    // Refused here so that the message says what is wrong, instead of the scalar reader's general
    // complaint.
    if (value.is_array() && !field.IsArray) throw FormatError(subject + " does not take an array.");
    try {
        field.Assign(value);
    } catch (const FormatError& error) {
        Log::Error("Failed setting: " + subject + ". Version mismatch?");
        // Thrown on after logging, which ends the whole document: later settings are not applied.
        throw FormatError(subject + ": " + error.what());
    }
}

}  // namespace kavrel
