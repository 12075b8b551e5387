#pragma once

#include <limits>
#include <optional>
#include <type_traits>

#include <QString>

#include "platform/Errors.h"
#include "platform/Json.h"

/// Reads records from JSON objects the forgiving way: names match in any letter case, and a member that is absent or
/// null leaves its field as it is. A value of the wrong kind, or out of its field's range, throws.
namespace kavrel::JsonMembers {

/// The member's value, or null when it is absent or null. Throws `FormatError` when `object` is no object.
const Json* Find(const Json& object, const char* name);

template <class T>
void Read(const Json& object, const char* name, T& field) {
    const Json* value = Find(object, name);
    if (!value) return;
    if constexpr (std::is_arithmetic_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (value->is_number() && (value->get<double>() < Limits::lowest() || value->get<double>() > Limits::max())) {
            throw FormatError(QString("The number %1 is out of range.").arg(name));
        }
    }
    value->get_to(field);
}

/// A number counts as its text, since ids come in both forms.
void Read(const Json& object, const char* name, QString& field);
void Read(const Json& object, const char* name, std::optional<QString>& field);

}  // namespace kavrel::JsonMembers
