/*
 * Boils a glTF material and its extensions down to one `Finish`. The constructor takes the core
 * metallic-roughness values first, then lets the specular-glossiness extension overwrite them, and
 * clamps the glossiness last. The helpers read untyped extension values and give a fallback for
 * what is missing or has the wrong type.
 */
#include "engine/gltf/Finish.h"

#include <algorithm>
#include <cmath>

namespace kavrel::gltf {
namespace {

using tinygltf::Value;

// tinygltf hands extensions over unread, so anything may stand in them.

const Value Absent;

// A value that is no object has no members, so lookups can be chained through `Absent` without a
// check at each step.
const Value& Member(const Value& object, const char* name) {
    return object.Has(name) ? object.Get(name) : Absent;
}

const Value& Extension(const tinygltf::ExtensionMap& extensions, const char* name) {
    const auto found = extensions.find(name);
    return found == extensions.end() ? Absent : found->second;
}

int Index(const Value& value, int fallback) {
    return value.IsInt() ? value.GetNumberAsInt() : fallback;
}

float Number(const Value& value, float fallback) {
    return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : fallback;
}

// The length must match exactly, but a bad entry costs only itself: [0.5, "x", 0.2] over a
// fallback of 1 gives (0.5, 1, 0.2).
template <glm::length_t N>
glm::vec<N, float> Numbers(const Value& array, glm::vec<N, float> fallback) {
    if (array.ArrayLen() != N) return fallback;
    for (glm::length_t i = 0; i < N; ++i) fallback[i] = Number(array.Get(i), fallback[i]);
    return fallback;
}

constexpr const char* TextureTransform = "KHR_texture_transform";

// The matrix columns are the U axis, the V axis and the offset, so a point is scaled, then turned,
// then shifted. With a quarter turn and an offset of (0, 1), the point (1, 0) turns to (0, -1) and
// ends at (0, 0).
UvMapping ReadMapping(int set, const Value& transform) {
    const Vec2 scale = Numbers(Member(transform, "scale"), Vec2(1));
    const float angle = Number(Member(transform, "rotation"), 0);
    const Vec2 uAxis(std::cos(angle), -std::sin(angle));
    const Vec2 vAxis(std::sin(angle), std::cos(angle));
    // A set named inside the transform wins over the texture's own.
    return {Index(Member(transform, "texCoord"), set),
            {uAxis * scale.x, vAxis * scale.y, Numbers(Member(transform, "offset"), Vec2(0))}};
}

/// The mapping of the first of these textures that is there.
UvMapping FirstMapping(const auto& texture, const auto&... others) {
    if constexpr (sizeof...(others) > 0) {
        if (texture.index < 0) return FirstMapping(others...);
    }
    return ReadMapping(texture.texCoord, Extension(texture.extensions, TextureTransform));
}

void ReadSpecularGlossiness(const Value& source, Finish& finish) {
    const Value& texture = Member(source, "diffuseTexture");
    finish.BaseColor = Numbers(Member(source, "diffuseFactor"), Vec4(1));
    finish.ColorTexture = Index(Member(texture, "index"), -1);
    // Without a diffuse texture, the mapping that the constructor found stays.
    if (finish.ColorTexture >= 0) {
        finish.Uvs =
            ReadMapping(Index(Member(texture, "texCoord"), 0), Member(Member(texture, "extensions"), TextureTransform));
    }
    // Both factors fall back to 1. If the map below is there, that becomes a glossiness of 0.5 and
    // a specular colour of 0.04.
    finish.Glossiness = Number(Member(source, "glossinessFactor"), 1);
    finish.Specular = Numbers(Member(source, "specularFactor"), Vec3(1));
    if (source.Has("specularGlossinessTexture")) {
        // The engine cannot draw this map, and its factors alone, mostly 1, would make a perfect mirror.
        finish.Glossiness /= 2;
        *finish.Specular *= 0.04F;
    }
}

}  // namespace

Finish::Finish(const tinygltf::Material& material) {
    const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
    BaseColor = ToVector(surface.baseColorFactor, Vec4(1));
    ColorTexture = surface.baseColorTexture.index;
    Glossiness = 1 - static_cast<float>(surface.roughnessFactor);
    Metallic = std::clamp(static_cast<float>(surface.metallicFactor), 0.0F, 1.0F);
    Uvs = FirstMapping(surface.baseColorTexture, material.normalTexture, surface.metallicRoughnessTexture,
                       material.emissiveTexture);

    const tinygltf::ExtensionMap& extensions = material.extensions;
    if (constexpr const char* Name = "KHR_materials_pbrSpecularGlossiness"; extensions.contains(Name)) {
        ReadSpecularGlossiness(extensions.at(Name), *this);
    }
    // This waits for the extension, which may have written any number. A roughness of 1.5 arrives
    // here as -0.5 and becomes 0.
    Glossiness = std::clamp(Glossiness, 0.0F, 1.0F);
    const Value& transmission = Member(Extension(extensions, "KHR_materials_transmission"), "transmissionFactor");
    Transmission = std::clamp(Number(transmission, 0), 0.0F, 1.0F);
    IsUnlit = extensions.contains("KHR_materials_unlit");
}

}  // namespace kavrel::gltf
