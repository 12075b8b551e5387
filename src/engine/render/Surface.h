#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/Material.h"

namespace kavrel::render {

enum class Shading { Opaque, Cutout, Blended, ShadowReceiver, Unlit, Feathered };

Shading ShadingOf(const Material& material);
/// Whether it blocks light and hides what is behind it.
inline bool IsSolid(Shading shading) {
    return shading == Shading::Opaque || shading == Shading::Cutout;
}
inline bool IsLit(Shading shading) {
    return shading != Shading::Unlit && shading != Shading::Feathered;
}

/// A material with its keywords and defaults resolved. Colours are linear; a map that is switched off is null.
struct Surface {
    explicit Surface(const Material& material);

    Shading Kind;
    /// As authored.
    Color Tint;
    /// Scale in xy, offset in zw.
    Vec4 UvTransform;
    /// Set in the specular form only, where `Metallic` is 0.
    std::optional<Vec3> Specular;
    Vec3 Emission{};
    float Metallic = 0;
    float Glossiness;
    float NormalScale;
    float Parallax;
    float Cutoff;
    float FeatherEnd;
    /// `GlossMap` holds roughness and metalness, not metalness and glossiness.
    bool HasRoughnessLayout;
    bool DoubleSided;
    bool OnTop;

    std::shared_ptr<const Texture> ColorMap;
    std::shared_ptr<const Texture> NormalMap;
    std::shared_ptr<const Texture> GlossMap;
    std::shared_ptr<const Texture> HeightMap;
    std::shared_ptr<const Texture> EmissionMap;
};

}  // namespace kavrel::render
