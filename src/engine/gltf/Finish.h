#pragma once

#include <optional>

#include "engine/gltf/Document.h"

namespace kavrel::gltf {

/// Which texture coordinates a material reads, and how it moves them. Both are in the file's terms.
struct UvMapping {
    int Set = 0;
    glm::mat3x2 Transform{1};
};

/// What a material and its extensions say about a surface's colour and sheen. Colours are linear.
struct Finish {
    explicit Finish(const tinygltf::Material& material);

    Vec4 BaseColor{1};
    /// Negative for none.
    int ColorTexture = -1;
    float Glossiness = 0;
    float Metallic = 0;
    /// Takes the place of `Metallic` in a specular-glossiness material.
    std::optional<Vec3> Specular;
    /// The part of the light that passes through, as through glass.
    float Transmission = 0;
    bool IsUnlit = false;
    /// That of the first texture that the material has, its colour before all others. All are read with this one.
    UvMapping Uvs;
};

}  // namespace kavrel::gltf
