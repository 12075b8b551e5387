/*
 * Converts JSON values into typed fields, accepting numbers and booleans spelled as text as well.
 * Narrower types build on wider ones: float reads through double, and the header's integer
 * template through the 64-bit overload. The overloads here assign the field after their checks, so
 * a throw leaves its old value in place.
 */
#include "core/settings/SettingValue.h"

#include <cmath>
#include <limits>

namespace kavrel::SettingValue {
namespace {

// Other kinds of value give an empty text, which the callers' parsing then refuses, so null or an
// array ends in their FormatError.
QString TrimmedText(const Json& value) {
    return value.is_string() ? value.get<QString>().trimmed() : QString();
}

}  // namespace

void Read(const Json& value, bool& field) {
    const QString text = TrimmedText(value).toLower();
    if (!value.is_boolean() && text != "true" && text != "false") throw FormatError("A boolean is needed.");
    field = value.is_boolean() ? value.get<bool>() : text == "true";
}

void Read(const Json& value, std::int64_t& field) {
    if (value.is_number()) {
        // 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(value.get<double>());
        // Beyond 2^53 a double cannot hold every integer, and a far larger one would overflow the
        // cast. Larger values can be given as text, which is parsed below without passing through
        // a double; text must be a whole number, so "2.5" is refused.
        if (std::abs(rounded) > 0x1p53) throw FormatError("The number is out of range.");
        field = static_cast<std::int64_t>(rounded);
        return;
    }
    bool spelled = false;
    const std::int64_t number = TrimmedText(value).toLongLong(&spelled);
    if (!spelled) throw FormatError("An integer is needed.");
    field = number;
}

void Read(const Json& value, double& field) {
    bool valid = value.is_number();
    const double number = valid ? value.get<double>() : TrimmedText(value).toDouble(&valid);
    // Text such as "inf" or "nan" parses as a double, hence the test for a finite number.
    if (!valid || !std::isfinite(number)) throw FormatError("A number is needed.");
    field = number;
}

void Read(const Json& value, float& field) {
    double wide = 0;
    Read(value, wide);
    // Tested before the cast, since a value like 1e39 does not fit a float.
    if (std::abs(wide) > std::numeric_limits<float>::max()) throw FormatError("The number is out of range.");
    field = static_cast<float>(wide);
}

void Read(const Json& value, QString& field) {
    std::optional<QString> text;
    Read(value, text);
    field = text.value_or(QString());
}

void Read(const Json& value, std::optional<QString>& field) {
    if (!value.is_null() && !value.is_string()) throw FormatError("A text is needed.");
    field = value.is_null() ? std::nullopt : std::optional(value.get<QString>());
}

void Read(const Json& value, Color& field) {
    if (!value.is_object()) throw FormatError("A colour is needed: an object with r, g, b and a.");
    // A missing channel counts as 0, alpha too: {"r": 1} gives a fully transparent red.
    const auto channel = [&value](const char* name) {
        float level = 0;
        if (value.contains(name)) Read(value[name], level);
        return level;
    };
    field = {channel("r"), channel("g"), channel("b"), channel("a")};
}

}  // namespace kavrel::SettingValue
