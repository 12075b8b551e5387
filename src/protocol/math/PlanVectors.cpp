/*
 * Converts the two- and three-component vectors to and from JSON objects, through functions that
 * the JSON library finds by argument-dependent lookup, so they have to stay in the vectors'
 * namespace.
 */
#include "protocol/math/PlanVectors.h"

namespace kavrel::Math {

void from_json(const Json& json, Float2& vector) {
    vector = {json.value("X", 0.0F), json.value("Y", 0.0F)};
}

void from_json(const Json& json, Float3& vector) {
    vector = {json.value("X", 0.0F), json.value("Y", 0.0F), json.value("Z", 0.0F)};
}

void to_json(Json& json, const Float2& vector) {
    json = {{"X", vector.X}, {"Y", vector.Y}};
}

void to_json(Json& json, const Float3& vector) {
    json = {{"X", vector.X}, {"Y", vector.Y}, {"Z", vector.Z}};
}

}  // namespace kavrel::Math
