#include "core/settings/SettingsOverrides.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

constexpr int SupportedFormatVersion = 1;

/// Null when `object` has no such member.
Json Member(const Json& object, const char* name) {
    if (!object.is_object()) throw FormatError(QString("An object with \"%1\" is needed.").arg(name));
    return object.value(name, Json());
}

Json List(const Json& object, const char* name) {
    Json list = Member(object, name);
    if (!list.is_null() && !list.is_array()) throw FormatError(QString("\"%1\" is not an array.").arg(name));
    return list;
}

template <class T>
T Value(const Json& object, const char* name) {
    T result{};
    if (const Json member = Member(object, name); !member.is_null()) SettingValue::Read(member, result);
    return result;
}

}  // namespace

void SettingsOverrides::Apply(const QByteArray& document, const QString& source) const {
    try {
        const Json root = Json::parse(document.begin(), document.end(), nullptr, true, /*ignore_comments=*/true);
        if (Value<int>(root, "FormatVersion") != SupportedFormatVersion) return;
        for (const Json& category : List(root, "Categories")) ApplyCategory(category);
    } catch (const std::exception& error) {
        throw SettingsError(source + ": " + error.what());
    }
}

void SettingsOverrides::ApplyFile(const QString& path) const {
    if (Files::Exists(path)) Apply(Files::Read(path), path);
}

void SettingsOverrides::ApplyCategory(const Json& category) const {
    const auto type = Value<QString>(category, "Type");
    const auto record = _records.find(type);
    if (record == _records.end()) {
        Log::Error("Unable to find local type for the serialized type! Version mismatch?");
        return;
    }
    for (const Json& setting : List(category, "Settings")) {
        const auto name = Value<QString>(setting, "Name");
        const auto field = record->second.find(name);
        if (field == record->second.end()) continue;

        const Json value = Member(setting, "Value");
        const QString subject = name + " on " + type;
        if (value.is_array() && !field->second.IsArray) throw FormatError(subject + " does not take an array.");
        try {
            field->second.Assign(value);
        } catch (const FormatError& error) {
            Log::Error("Failed setting: " + subject + ". Version mismatch?");
            throw FormatError(subject + ": " + error.what());
        }
    }
}

}  // namespace kavrel
