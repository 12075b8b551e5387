/*
 * Puts a surface's textures, their scale and a preset's finish on a material. BuildMaterial starts
 * from a new copy of the preset, whereas AppendToMaterial changes a material that is already in
 * use and copies the preset's colour and three numbers to it. Both share SetTextures.
 */
#include "modes/tiling/surface/TileMaterialBuilder.h"

#include "engine/graphics/Shaders.h"
#include "modes/tiling/TilingResources.h"

namespace kavrel::ARTile {
namespace {

namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

/// Without a `map` it switches the keywords off, and lets go of the map that the material had.
void SetMap(Material& material, const QString& property, const std::shared_ptr<Texture>& map,
            std::initializer_list<QString> keywords) {
    material.SetTexture(property, map);
    for (const QString& keyword : keywords) map ? material.EnableKeyword(keyword) : material.DisableKeyword(keyword);
}

void SetTextures(Material& material, const TilingTextureInfo& textures) {
    material.SetMainTexture(textures.TilingDiffuseTexture);
    SetMap(material, Property::BumpMap, textures.TilingNormalTexture, {Keyword::NormalMap});
    SetMap(material, Property::MetallicGlossMap, textures.TilingReflectionTexture,
           {Keyword::MetallicGlossMap, QStringLiteral("_METALLICSPECGLOSSMAP")});
    SetMap(material, Property::ParallaxMap, textures.TilingDisplacementTexture, {Keyword::ParallaxMap});
    // Without a reflection texture the scale keeps its earlier value.
    if (textures.TilingReflectionTexture) {
        material.SetFloat(Property::GlossMapScale, material.GetFloat(Property::Glossiness));
    }
    // Gives repeats per metre from a size in millimetres: 500 by 250 makes 2 and 4 repeats.
    material.SetMainTextureScale(1000.0F / textures.TiledSurfacePhysicalSize);
}

}  // namespace

TileMaterialBuilder::TileMaterialBuilder(const Resources& resources)
    : _defaultMaterial(resources.LoadMaterial(TilingResources::EmptySurface)),
      _database(TileMaterialDatabase::Load(resources)) {}

std::shared_ptr<Material> TileMaterialBuilder::BuildMaterial(const TiledSurfaceBase& surface) const {
    const auto& textures = surface.TilingData.TilingTextureInfo;
    // The same object goes to every surface without textures, so a change to it would show on all
    // of them.
    if (!textures) return _defaultMaterial;

    auto material = _database.GetPresetOrDefault(textures->MaterialPreset);
    SetTextures(*material, *textures);
    return material;
}

void TileMaterialBuilder::AppendToMaterial(Material& material, const TiledSurfaceBase& surface) const {
    const auto& textures = surface.TilingData.TilingTextureInfo;
    if (!textures) return;

    const auto preset = _database.GetPresetOrDefault(textures->MaterialPreset);
    // First, so that the gloss map is scaled by the glossiness that the material has had so far.
    SetTextures(material, *textures);
    material.SetMainColor(preset->MainColor());
    // Glossiness changes only here, after the gloss map scale was taken from it. With 0.5 on the
    // material, 0.8 in the preset and a reflection texture, the scale becomes 0.5 and the
    // glossiness 0.8.
    for (const QString& property : {Property::Metallic, Property::Glossiness, Property::Parallax}) {
        material.SetFloat(property, preset->GetFloat(property));
    }
}

}  // namespace kavrel::ARTile
