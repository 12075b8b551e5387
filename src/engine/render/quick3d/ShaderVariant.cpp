/*
 * Turns a surface into the key of the program that draws it, and such a key back into a material
 * to draw. `Of` reads the key from the surface and from whether its transform mirrors; `StandIn`
 * goes the other way, with white maps from `BlankMap` that carry the wanted sampling. The two must
 * agree, or a warm-up would make a different program from the one a scene waits for. Mirroring is
 * not held by the material, so `WarmUp::Draw` adds it with a mirrored transform.
 */
#include "engine/render/quick3d/ShaderVariant.h"

#include <map>

#include "engine/graphics/Shaders.h"

namespace kavrel::render {
namespace {

namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

}  // namespace

std::shared_ptr<Texture> BlankMap(Sampling sampling) {
    // Kept for the whole run, so that each view hands each of them over once.
    static std::map<Sampling, std::shared_ptr<Texture>> maps;
    // A sampling asked for the first time gets a null entry here, which is then filled through
    // this reference.
    std::shared_ptr<Texture>& map = maps[sampling];
    if (!map) {
        QImage image(4, 4, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        map = std::make_shared<Texture>(image);
        // `Sampling::Of` reads these two back, so the map yields the very sampling it was asked
        // for.
        map->Wrap = sampling.Wrap;
        map->HasMipMaps = sampling.MipMaps;
    }
    return map;
}

ShaderVariant ShaderVariant::Of(const Surface& surface, bool isMirrored) {
    ShaderVariant variant;
    const bool hasMaps =
        surface.ColorMap || surface.NormalMap || surface.GlossMap || surface.HeightMap || surface.EmissionMap;
    using enum Program;
    // The order decides: a cutout surface stays `Cutout` with or without maps, and a shadow
    // receiver's maps are ignored. Of the other lit ones, a surface with just a gloss map is
    // `Mapped`, one with no map `Plain`.
    variant.Shader = !IsLit(surface.Kind)                      ? Unlit
                     : surface.Kind == Shading::ShadowReceiver ? ShadowReceiver
                     : surface.Kind == Shading::Cutout         ? Cutout
                     : hasMaps                                 ? Mapped
                                                               : Plain;
    variant.Blending = !IsSolid(surface.Kind);
    // A mirrored transform reverses the winding of triangles, so the side to drop changes.
    // Double-sided is tested first: nothing is dropped then, and mirrored or not it is one
    // variant.
    variant.Cull = surface.DoubleSided ? Culling::None : isMirrored ? Culling::Front : Culling::Back;
    // Maps that the shader does not read stay out of the key, or one program would count as
    // several variants.
    if (variant.Shader == Unlit) {
        variant.Maps[0] = Sampling::Of(surface.ColorMap.get());
    } else if (variant.Shader == Mapped || variant.Shader == Cutout) {
        variant.Maps = {Sampling::Of(surface.ColorMap.get()), Sampling::Of(surface.NormalMap.get()),
                        Sampling::Of(surface.GlossMap.get()), Sampling::Of(surface.HeightMap.get()),
                        Sampling::Of(surface.EmissionMap.get())};
    }
    return variant;
}

QUrl ShaderVariant::FragmentShader() const {
    // In the order of `Program`, whose value is the index: `Mapped` is 3 and gives Mapped.frag.
    static const std::array<const char*, 5> names{"Unlit", "ShadowReceiver", "Plain", "Mapped", "Cutout"};
    return QUrl(QStringLiteral("qrc:/qt/qml/Kavrel/Render/%1.frag").arg(names.at(static_cast<std::size_t>(Shader))));
}

std::vector<ShaderVariant> CommonVariants() {
    using enum ShaderVariant::Program;
    using Wrap = Texture::WrapMode;
    // Each costs memory and a frame, so only these: what the scenes draw, and what a model of the catalogue commonly
    // has. Mirrored models, mirrored maps and rarer mixes are made when first needed, a frame before they show.
    const Sampling clamped{Wrap::Clamp, true};
    const Sampling clampedFlat{Wrap::Clamp, false};
    const Sampling repeatedFlat{Wrap::Repeat, false};
    // Maps left out are `Sampling::Blank`, so `{clamped}` changes how the colour map alone is
    // read.
    return {
        // Markings, labels and pictures; unlit things are always blended and seen from both sides.
        {Unlit, true, Culling::None, {clampedFlat}},
        {Unlit, true, Culling::None},
        {Unlit, true, Culling::None, {clamped}},
        {Unlit, true, Culling::None, {repeatedFlat}},
        // Floors, walls, tiles and models.
        {Plain, false, Culling::Back},
        {ShadowReceiver, true, Culling::Back},
        {Mapped, false, Culling::Back},
        {Plain, true, Culling::Back},
        {Mapped, true, Culling::Back},
        {Cutout, false, Culling::Back},
        {Mapped, false, Culling::Back, {clamped}},
        // Models' double-sided parts.
        {Plain, false, Culling::None},
        {Mapped, false, Culling::None},
        {Plain, true, Culling::None},
        {Mapped, true, Culling::None},
        {Cutout, false, Culling::None},
    };
}

std::shared_ptr<Material> StandIn(const ShaderVariant& variant) {
    using enum ShaderVariant::Program;
    if (variant.Shader == Unlit) {
        return Shaders::MakeUnlit(Color::White(), Shaders::Depth::Tested, BlankMap(variant.Maps[0]));
    }

    auto material =
        variant.Shader == ShadowReceiver ? Shaders::MakeShadowReceiver() : Shaders::MakeStandard(Color::White());
    if (variant.Shader != ShadowReceiver && variant.Blending) material->EnableKeyword(Keyword::AlphaBlend);
    if (variant.Shader == Cutout) material->EnableKeyword(Keyword::AlphaTest);
    if (variant.Cull == Culling::None) material->SetFloat(Property::DoubleSided, 1);
    if (variant.Shader == Mapped || variant.Shader == Cutout) {
        const auto& maps = variant.Maps;
        // Each place in `Maps` has its own property, in the order in which `Of` fills them. Blank
        // ones are bound too.
        material->SetTexture(Property::MainTex, BlankMap(maps[0]));
        material->SetTexture(Property::BumpMap, BlankMap(maps[1]));
        material->SetTexture(Property::MetallicGlossMap, BlankMap(maps[2]));
        material->SetTexture(Property::ParallaxMap, BlankMap(maps[3]));
        material->SetTexture(Property::EmissionMap, BlankMap(maps[4]));
        for (const QString& keyword :
             {Keyword::NormalMap, Keyword::MetallicGlossMap, Keyword::ParallaxMap, Keyword::Emission}) {
            material->EnableKeyword(keyword);
        }
    }
    return material;
}

}  // namespace kavrel::render
