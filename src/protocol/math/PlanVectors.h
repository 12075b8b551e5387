#pragma once

#include "platform/Json.h"

/// The vectors of a planned project's JSON documents. A component whose key is missing is 0.
namespace kavrel::Math {

struct Float2 {
    float X = 0;
    float Y = 0;

    bool operator==(const Float2&) const = default;
};

struct Float3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    bool operator==(const Float3&) const = default;
};

void from_json(const Json& json, Float2& vector);
void from_json(const Json& json, Float3& vector);
void to_json(Json& json, const Float2& vector);
void to_json(Json& json, const Float3& vector);

}  // namespace kavrel::Math
