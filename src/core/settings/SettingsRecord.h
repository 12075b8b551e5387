#pragma once

#include <tuple>

/// Makes a plain struct a settings record that the override file can reach: by `typeName`, and by the names of its
/// fields. Both are configuration keys and must never change. A list that misses a field does not compile.
///
///     struct Settings {
///         float TextureScaleFactor = 0.5F;
///         QString Url;
///
///         KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.QR.ARQRProvider+Settings", TextureScaleFactor, Url)
///     };
///
/// A field is a `bool`, an integer, a `float`, a `double`, a `QString`, a `std::optional<QString>`, a `Color`, or a
/// `std::vector`, `QList` or `std::array` of these.
#define KAVREL_SETTINGS_RECORD(typeName, ...)                     \
    static constexpr const char* RecordTypeName = typeName;       \
    static constexpr const char* RecordFieldNames = #__VA_ARGS__; \
    static void CheckEveryFieldIsListed(auto& record) {           \
        [[maybe_unused]] auto& [__VA_ARGS__] = record;            \
    }                                                             \
    auto RecordFields() {                                         \
        CheckEveryFieldIsListed(*this);                           \
        return std::tie(__VA_ARGS__);                             \
    }
