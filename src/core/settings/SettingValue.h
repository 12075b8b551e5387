#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QList>
#include <QString>

#include "engine/Color.h"
#include "platform/Errors.h"
#include "platform/Json.h"

/// How a JSON value becomes the value of a settings field. Each `Read` throws `FormatError` for one that cannot.
namespace kavrel::SettingValue {

void Read(const Json& value, bool& field);
/// A real number is rounded, halves to even.
void Read(const Json& value, std::int64_t& field);
void Read(const Json& value, double& field);
void Read(const Json& value, float& field);
/// Null gives a null text.
void Read(const Json& value, QString& field);
void Read(const Json& value, std::optional<QString>& field);
void Read(const Json& value, Color& field);

template <std::integral T>
void Read(const Json& value, T& field) {
    std::int64_t wide = 0;
    Read(value, wide);
    if (!std::in_range<T>(wide)) throw FormatError("The number is out of range.");
    field = static_cast<T>(wide);
}

template <class T>
constexpr bool IsArray = false;
template <class T>
constexpr bool IsArray<std::vector<T>> = true;
template <class T>
constexpr bool IsArray<QList<T>> = true;
template <class T, std::size_t Size>
constexpr bool IsArray<std::array<T, Size>> = true;

template <class Array>
    requires IsArray<Array>
void Read(const Json& value, Array& field) {
    if (!value.is_array()) throw FormatError("An array is needed.");
    Array elements{};
    if constexpr (requires { elements.resize(0); }) {
        elements.resize(std::ssize(value));
    } else if (value.size() != elements.size()) {
        throw FormatError(QString("An array of %1 elements is needed.").arg(elements.size()));
    }
    auto source = value.begin();
    for (auto& element : elements) Read(*source++, element);
    field = std::move(elements);
}

}  // namespace kavrel::SettingValue
