/*
 * Builds engine materials from glTF ones and caches them along with their textures and images.
 * `Read` condenses the source into a `Finish`, sets the colours and factors from it, and then
 * settles transparency before it adds either self-lighting or the remaining maps. Textures are
 * fetched by way of `ReadTexture`, which gets its pixels from `ReadImage`. The document must
 * outlive the reader, which keeps a reference to it.
 */
#include "engine/gltf/MaterialReader.h"

#include <glm/gtc/color_space.hpp>

#include "engine/graphics/Shaders.h"
#include "platform/Images.h"

namespace kavrel::gltf {
namespace {

using namespace Shaders;

/// The file's factors are linear.
Color ToColor(Vec4 factor) {
    // Alpha is passed through unchanged, while a linear 0.5 in a colour channel becomes about
    // 0.735.
    const Vec4 color = glm::convertLinearToSRGB(factor);
    return {color.r, color.g, color.b, color.a};
}

void ReadAlphaMode(const tinygltf::Material& source, float transmission, Material& material) {
    if (transmission > 0) {
        // The clearest glass keeps a trace of its colour, so that it can be seen.
        const Color color = material.MainColor();
        // Outside BLEND the file's alpha has no say, so the fade starts from 1. Full transmission
        // leaves 0.15 of the start: an opaque material ends at 0.15, and a BLEND one with an alpha
        // of 0.5 at 0.075.
        material.SetMainColor(
            color.WithAlpha((source.alphaMode == "BLEND" ? color.a : 1) * (1 - 0.85F * transmission)));
    }
    if (source.alphaMode == "MASK") {
        material.EnableKeyword(Keyword::AlphaTest);
        material.SetFloat(Property::Cutoff, static_cast<float>(source.alphaCutoff));
    } else if (source.alphaMode == "BLEND" || transmission > 0) {
        material.EnableKeyword(Keyword::AlphaBlend);
        material.SetRenderQueue(Material::TransparentQueue);
    }
}

/// The engine's own unlit shader hides nothing behind it, so this is a black surface that glows.
void MakeSelfLit(Material& material) {
    material.EnableKeyword(Keyword::Emission);
    // The colour must be copied before it turns black below, or the glow would be black too.
    material.SetColor(Property::EmissionColor, material.MainColor());
    material.SetTexture(Property::EmissionMap, material.MainTexture());
    // The alpha is kept because blending still depends on it.
    material.SetMainColor(Color::Black().WithAlpha(material.MainColor().a));
    material.SetFloat(Property::Glossiness, 0);
}

// Any value other than the two named here means repeat.
Texture::WrapMode ToWrapMode(int wrap) {
    if (wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return Texture::WrapMode::Clamp;
    return wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? Texture::WrapMode::Mirror : Texture::WrapMode::Repeat;
}

}  // namespace

std::shared_ptr<Material> MaterialReader::Read(int index) {
    // A reference to the map's slot, so the assignment below also fills the cache.
    std::shared_ptr<Material>& material = _materials[index];
    if (material) return material;

    const tinygltf::Material& source = Source(index);
    const Finish finish(source);
    material = std::make_shared<Material>(finish.Specular ? StandardSpecular : Standard);
    material->Name = QString::fromStdString(source.name);
    material->SetMainColor(ToColor(finish.BaseColor));
    material->SetMainTexture(ReadTexture(finish.ColorTexture, Texture::ColorSpace::Srgb));
    material->SetFloat(Property::Glossiness, finish.Glossiness);
    material->SetFloat(Property::Metallic, finish.Metallic);
    if (finish.Specular) material->SetColor(Property::SpecColor, ToColor({*finish.Specular, 1}));
    if (source.doubleSided) material->SetInt(Property::DoubleSided, 1);
    // Needs the main colour set above, and must come before `MakeSelfLit`, which carries the
    // resulting alpha over.
    ReadAlphaMode(source, finish.Transmission, *material);
    if (finish.IsUnlit) {
        MakeSelfLit(*material);
    } else {
        // Left out for unlit materials, because an emissive factor would overwrite the glow that
        // stands for their colour.
        ReadMaps(source, *material);
    }
    return material;
}

const tinygltf::Material& MaterialReader::Source(int index) const {
    return index < 0 ? _default : At(_document.materials, index, "material");
}

void MaterialReader::ReadMaps(const tinygltf::Material& source, Material& material) {
    using enum Texture::ColorSpace;
    // Roughness, metalness and normals are measurements and not colours, so they are read as
    // linear. The keyword is enabled only once a map has been found.
    if (auto map = ReadTexture(source.pbrMetallicRoughness.metallicRoughnessTexture.index, Linear)) {
        material.EnableKeyword(Keyword::MetallicRoughnessMap);
        material.SetTexture(Property::MetallicGlossMap, std::move(map));
    }
    if (auto map = ReadTexture(source.normalTexture.index, Linear)) {
        material.EnableKeyword(Keyword::NormalMap);
        material.SetTexture(Property::BumpMap, std::move(map));
        material.SetFloat(Property::BumpScale, static_cast<float>(source.normalTexture.scale));
    }
    // The factor multiplies the map, so with a black one there is no glow, whatever the texture
    // holds. Fewer than three numbers count as black.
    if (const Vec3 glow = ToVector(source.emissiveFactor, Vec3(0)); glow != Vec3(0)) {
        material.EnableKeyword(Keyword::Emission);
        material.SetColor(Property::EmissionColor, ToColor({glow, 1}));
        material.SetTexture(Property::EmissionMap, ReadTexture(source.emissiveTexture.index, Srgb));
    }
}

std::shared_ptr<Texture> MaterialReader::ReadTexture(int index, Texture::ColorSpace space) {
    if (index < 0) return nullptr;
    // The colour space is part of the key, so a texture used both as colour and as data is made
    // twice, over one decoded image.
    std::shared_ptr<Texture>& texture = _textures[{index, space}];
    if (texture) return texture;

    const tinygltf::Texture& source = At(_document.textures, index, "texture");
    QImage image = source.source < 0 ? QImage() : ReadImage(source.source);
    // The slot stays null, so a later request tries again. Returning here also keeps a zero height
    // away from `Spend`, which divides by it.
    if (image.isNull()) return nullptr;
    // Counted for each texture, because each becomes a copy of its own when it is drawn.
    _pixels.Spend(image.width(), image.height());
    // The budget is 2^28 pixels. A texture of 4096 by 4096 takes 16,777,216 of them, so sixteen of
    // that size fit.
    texture = std::make_shared<Texture>(std::move(image), space);
    if (source.sampler >= 0) texture->Wrap = ToWrapMode(At(_document.samplers, source.sampler, "sampler").wrapS);
    return texture;
}

QImage MaterialReader::ReadImage(int index) {
    QImage& image = _images[index];
    if (!image.isNull()) return image;

    const tinygltf::Image& source = At(_document.images, index, "image");
    // An image without a buffer view either has its bytes in `image` or lies outside the file. In
    // the latter case the span is empty and the result null.
    const std::span bytes = source.bufferView < 0 ? std::span(source.image) : ViewBytes(_document, source.bufferView);
    if (!bytes.empty()) {
        // `fromRawData` does not copy, so the bytes stay the document's and must last through the
        // decoding.
        image = Images::Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)));
    }
    return image;
}

}  // namespace kavrel::gltf
