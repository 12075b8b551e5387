/*
 * Keeps a material's values in one map per type and counts their changes. Reading a property that
 * was never set gives the caller's fallback and stores nothing, while the setters go through
 * `Assign`, which leaves the revision alone when the value stays the same.
 */
#include "engine/graphics/Material.h"

namespace kavrel {
namespace {

template <class T>
T ValueOr(const std::map<QString, T>& values, const QString& property, T fallback) {
    const auto found = values.find(property);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

template <class T>
void Material::Assign(std::map<QString, T>& values, const QString& property, const T& value) {
    // A new property counts as one change, because the second `Assign` then finds the value
    // already in place. Setting 0.5, 0.5 and 0.7 in turn raises the revision by 1, 0 and 1.
    const auto [place, added] = values.try_emplace(property, value);
    if (added) ++_revision;
    Assign(place->second, value);
}

float Material::GetFloat(const QString& property, float fallback) const {
    return ValueOr(_floats, property, fallback);
}

Color Material::GetColor(const QString& property, Color fallback) const {
    return ValueOr(_colors, property, fallback);
}

std::shared_ptr<Texture> Material::GetTexture(const QString& property) const {
    return ValueOr(_textures, property, {});
}

void Material::SetFloat(const QString& property, float value) {
    Assign(_floats, property, value);
}

void Material::SetColor(const QString& property, Color value) {
    Assign(_colors, property, value);
}

void Material::SetTexture(const QString& property, std::shared_ptr<Texture> value) {
    Assign(_textures, property, value);
}

}  // namespace kavrel
