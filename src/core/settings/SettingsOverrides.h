#pragma once

#include <functional>
#include <map>
#include <tuple>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/settings/SettingValue.h"
#include "core/settings/SettingsFile.h"
#include "platform/Errors.h"
#include "platform/Json.h"

namespace kavrel {

/// A settings document that is malformed or holds a bad value. The message names the document and the cause.
class SettingsError : public FormatError {
public:
    using FormatError::FormatError;
};

/// Patches settings records in place from a `SettingsFile`.
///
/// A document of another version is ignored, an unknown record is logged and skipped, an unknown field is skipped.
class SettingsOverrides {
public:
    /// `record` is declared with `KAVREL_SETTINGS_RECORD`, and must outlive this object.
    template <class Record>
    void Bind(Record& record) {
        QStringList names = QString(Record::RecordFieldNames).remove(' ').split(',');
        Fields& fields = _records[Record::RecordTypeName];
        std::apply([&](auto&... field) { (fields.emplace(names.takeFirst(), Describe(field)), ...); },
                   record.RecordFields());
    }

    /// Throws `SettingsError`, naming `source`; what came before the bad value stays applied.
    void Apply(const QByteArray& document, const QString& source) const;
    /// The same for a file, if there is one at `path`.
    void ApplyFile(const QString& path) const;

private:
    struct Field {
        bool IsArray;
        std::function<void(const Json&)> Assign;
    };
    using Fields = std::map<QString, Field>;

    template <class T>
    static Field Describe(T& field) {
        return {SettingValue::IsArray<T>, [&field](const Json& value) { SettingValue::Read(value, field); }};
    }

    void ApplySettings(const SettingsFile::Settings& settings) const;
    /// `subject` names the field in messages.
    static void Assign(const Field& field, const Json& value, const QString& subject);

    std::map<QString, Fields> _records;
};

}  // namespace kavrel
