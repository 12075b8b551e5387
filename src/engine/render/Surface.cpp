/*
 * Reads a material's shader, keywords and properties once and settles them into plain values, so
 * that a reader of `Surface` need not know which keyword switches what. `ShadingOf` picks the kind
 * first, since whether the surface is lit decides how some properties are read. The constructor
 * then resolves the maps, and after them the values that depend on a map being there.
 */
#include "engine/render/Surface.h"

#include <algorithm>

#include "engine/graphics/Shaders.h"
#include "engine/render/ColorSpace.h"

namespace kavrel::render {

namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

// The special shaders are tested first, so their kind holds whatever keywords are set. Among the
// others blending goes before the alpha test: a material with both is `Blended`.
Shading ShadingOf(const Material& material) {
    if (material.Shader() == Shaders::Unlit) return Shading::Unlit;
    if (material.Shader() == Shaders::FeatheredPlane) return Shading::Feathered;
    if (material.Shader() == Shaders::ShadowReceiver) return Shading::ShadowReceiver;
    if (material.IsKeywordEnabled(Keyword::AlphaBlend) || material.IsKeywordEnabled(Keyword::AlphaPremultiply)) {
        return Shading::Blended;
    }
    return material.IsKeywordEnabled(Keyword::AlphaTest) ? Shading::Cutout : Shading::Opaque;
}

// Members are initialised in the order of their declaration. `Kind` has to stay declared ahead of
// `DoubleSided` and `OnTop`, which read it.
Surface::Surface(const Material& material)
    : Kind(ShadingOf(material)),
      Tint(material.MainColor()),
      UvTransform(material.MainTextureScale(), material.MainTextureOffset()),
      Glossiness(material.GetFloat(Property::Glossiness, 0.5F)),
      NormalScale(material.GetFloat(Property::BumpScale, 1)),
      Parallax(material.GetFloat(Property::Parallax, 0.02F)),
      Cutoff(material.GetFloat(Property::Cutoff, 0.5F)),
      FeatherEnd(material.GetFloat(Property::ShortestUVMapping, 1)),
      HasRoughnessLayout(material.IsKeywordEnabled(Keyword::MetallicRoughnessMap)),
      DoubleSided(!IsLit(Kind) || material.GetFloat(Property::DoubleSided) != 0),
      OnTop(!IsLit(Kind) && material.GetFloat(Property::OnTop) != 0) {
    // A map counts only if it is switched on and its texture has a picture, so a null pointer
    // covers each case of not having one.
    const auto map = [&](const QString& property, bool enabled) {
        const auto texture = enabled ? material.GetTexture(property) : nullptr;
        return texture && !texture->Image().isNull() ? texture : nullptr;
    };
    const bool emits = material.IsKeywordEnabled(Keyword::Emission);
    ColorMap = map(Property::MainTex, true);
    NormalMap = map(Property::BumpMap, material.IsKeywordEnabled(Keyword::NormalMap));
    GlossMap =
        map(Property::MetallicGlossMap, HasRoughnessLayout || material.IsKeywordEnabled(Keyword::MetallicGlossMap));
    HeightMap = map(Property::ParallaxMap, material.IsKeywordEnabled(Keyword::ParallaxMap));
    EmissionMap = map(Property::EmissionMap, emits);

    if (emits) Emission = ToLinear(material.GetColor(Property::EmissionColor, Color::Black()));
    // With a metalness and glossiness map the scale takes the place of the plain value; a
    // roughness map leaves it. This tests the resolved `GlossMap`, so a keyword without a picture
    // keeps the plain value too. It has to come after the maps and before the clamp.
    if (GlossMap && !HasRoughnessLayout) Glossiness = material.GetFloat(Property::GlossMapScale, 1);
    Glossiness = std::clamp(Glossiness, 0.0F, 1.0F);
    if (material.Shader() == Shaders::StandardSpecular) {
        // Having a value here is what marks the specular form, and `Metallic` then keeps its 0.
        Specular = glm::min(ToLinear(material.GetColor(Property::SpecColor, {0.2F, 0.2F, 0.2F, 1})), 1.0F);
    } else {
        Metallic = std::clamp(material.GetFloat(Property::Metallic), 0.0F, 1.0F);
    }
}

}  // namespace kavrel::render
