#pragma once

#include <memory>

#include <QString>

#include "engine/graphics/Material.h"

/// The shaders that a `Material` can name, and all that they read from it. Anything else in a material is kept but has
/// no effect; an unknown shader draws as `Standard`.
namespace kavrel::Shaders {

/// Lit and physically based, with a metalness.
inline const QString Standard = QStringLiteral("Standard");
/// Lit and physically based, with a specular colour.
inline const QString StandardSpecular = QStringLiteral("Standard (Specular setup)");
/// `MainColor` times `MainTex`, always blended by their alpha and seen from both sides. It casts no shadow, hides
/// nothing, and shows on a surface that it lies in. Render queues order unlit things among themselves.
inline const QString Unlit = QStringLiteral("Unlit");
/// `Unlit` that fades out as the u of the mesh's `Uvs1` goes from 1 to `ShortestUVMapping`.
inline const QString FeatheredPlane = QStringLiteral("Feathered plane");
/// Invisible but for the shadows and ambient occlusion on it, whose full strength is the alpha of `MainColor`.
inline const QString ShadowReceiver = QStringLiteral("Shadow receiver");

namespace Property {

/// Colour, white by default. A lit material uses its alpha only with one of the three alpha keywords.
inline const QString MainColor = QStringLiteral("_Color");
/// Texture that multiplies `MainColor`.
inline const QString MainTex = QStringLiteral("_MainTex");
/// Float, 0 (the default) to 1. `Standard` only.
inline const QString Metallic = QStringLiteral("_Metallic");
/// Colour of what a surface mirrors head-on; 0.2 grey by default. `StandardSpecular` only.
inline const QString SpecColor = QStringLiteral("_SpecColor");
/// Float, 0 (matt) to 1 (a mirror); 0.5 by default.
inline const QString Glossiness = QStringLiteral("_Glossiness");
/// Texture, read as `Keyword::MetallicGlossMap` or `Keyword::MetallicRoughnessMap` says.
inline const QString MetallicGlossMap = QStringLiteral("_MetallicGlossMap");
/// Float, 1 by default: see `Keyword::MetallicGlossMap`.
inline const QString GlossMapScale = QStringLiteral("_GlossMapScale");
/// Texture of normals: red along growing u, green along growing v, blue outwards. The mesh needs no tangents.
inline const QString BumpMap = QStringLiteral("_BumpMap");
/// Float, 1 by default: the strength of `BumpMap`.
inline const QString BumpScale = QStringLiteral("_BumpScale");
/// Texture whose green is the height.
inline const QString ParallaxMap = QStringLiteral("_ParallaxMap");
/// Float, 0.02 by default: the depth from white to black in `ParallaxMap`, as a part of the texture's width.
inline const QString Parallax = QStringLiteral("_Parallax");
/// Colour that the surface gives off; black by default.
inline const QString EmissionColor = QStringLiteral("_EmissionColor");
/// Texture that multiplies `EmissionColor`.
inline const QString EmissionMap = QStringLiteral("_EmissionMap");
/// Float, 0.5 by default: see `Keyword::AlphaTest`.
inline const QString Cutoff = QStringLiteral("_Cutoff");
/// Float: 1 draws the back faces of a lit material too.
inline const QString DoubleSided = QStringLiteral("_DoubleSided");
/// Float: 1 draws an unlit material over everything, the real world included.
inline const QString OnTop = QStringLiteral("_OnTop");
/// Float: see `FeatheredPlane`.
inline const QString ShortestUVMapping = QStringLiteral("_ShortestUVMapping");

}  // namespace Property

namespace Keyword {

/// Switches `BumpMap` on.
inline const QString NormalMap = QStringLiteral("_NORMALMAP");
/// `MetallicGlossMap`'s red is the metalness, and its alpha times `GlossMapScale` the glossiness.
inline const QString MetallicGlossMap = QStringLiteral("_METALLICGLOSSMAP");
/// `MetallicGlossMap` is laid out as in glTF: its blue multiplies `Metallic`, its green 1 − `Glossiness`.
inline const QString MetallicRoughnessMap = QStringLiteral("_METALLICROUGHNESSMAP");
/// Switches `ParallaxMap` on.
inline const QString ParallaxMap = QStringLiteral("_PARALLAXMAP");
/// Switches `EmissionColor` and `EmissionMap` on.
inline const QString Emission = QStringLiteral("_EMISSION");
/// Cuts away what has less alpha than `Cutoff`.
inline const QString AlphaTest = QStringLiteral("_ALPHATEST_ON");
/// See-through by its alpha, with reflections that stay, as on glass. It casts no shadow and hides nothing.
inline const QString AlphaBlend = QStringLiteral("_ALPHABLEND_ON");
/// Draws as `AlphaBlend` does.
inline const QString AlphaPremultiply = QStringLiteral("_ALPHAPREMULTIPLY_ON");

}  // namespace Keyword

/// Whether an unlit material can be hidden by what is in front of it.
enum class Depth { Tested, OnTop };

std::shared_ptr<Material> MakeStandard(Color color, float glossiness = 0.5F, float metallic = 0);
/// `Standard`, see-through by the colour's alpha.
std::shared_ptr<Material> MakeTransparent(Color color, float glossiness = 0.95F);
std::shared_ptr<Material> MakeUnlit(Color color, Depth depth = Depth::Tested, std::shared_ptr<Texture> texture = {});
std::shared_ptr<Material> MakeFeatheredPlane(Color color, std::shared_ptr<Texture> texture = {});
std::shared_ptr<Material> MakeShadowReceiver(float strength = 0.4F);

}  // namespace kavrel::Shaders
