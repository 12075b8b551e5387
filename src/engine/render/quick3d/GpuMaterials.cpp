/*
 * Turns each drawable's material into a Quick 3D material and keeps it for reuse, apart for each
 * use. `For` is the way in: it returns the kept look while its revision matches, and otherwise
 * reads the surface, picks the program, refreshes the images and fills in a look, in place or new.
 * The check of readiness and the binding both get their images from `ImageFor`, so they speak of
 * the same objects.
 */
#include "engine/render/quick3d/GpuMaterials.h"

#include <algorithm>

#include <QUrl>
#include <QVector2D>

#include "engine/render/ColorSpace.h"
#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

/// The part of its distance by which a marking or a shadow is brought forward, to show on a surface that it lies in.
constexpr float MarkingPull = 0.004F;
/// The real floor gives way to a virtual one in the same place.
constexpr float ReceiverPull = -0.002F;

}  // namespace

GpuMaterials::GpuMaterials(Viewport& viewport, Readiness& readiness) : _viewport(viewport), _readiness(readiness) {
    // Made with the view, as what it draws will need it.
    ImageFor(BlankMap(Sampling::Blank), GpuImage::Alpha::Straight);
}

std::shared_ptr<const GpuMaterials::Look> GpuMaterials::For(const Drawable& drawable) {
    // A mirroring transform has a negative determinant, as a scale of (-1, 1, 1) gives -1. It
    // turns the winding of the faces, so the variant must know of it.
    const Use use{drawable.ReceiveShadows, glm::determinant(drawable.Form.ToWorld) < 0};
    std::shared_ptr<Look>& look = _materials.For(drawable.Look)[use];
    if (look && look->Revision == drawable.LookRevision) return look;

    const Surface surface(*drawable.Look);
    const ShaderVariant program = ShaderVariant::Of(surface, use.IsMirrored);
    const std::vector<GpuImage*> images = ImagesOf(surface);
    // The same program with maps that frames have already drawn with needs no wait, so such a
    // change may be made in a look that others hold. The cache itself holds one reference, so a
    // `use_count` above 1 means a holder outside.
    const bool showsAtOnce = look && look->Program == program && _readiness.AreHandedOver(images);
    // Whoever shows the look that it replaces goes on showing that until this one is ready.
    if (!look || (look.use_count() > 1 && !showsAtOnce) || IsLit(look->Applied->Kind) != IsLit(surface.Kind)) {
        look = std::make_shared<Look>();
        look->Object = _viewport.Create(IsLit(surface.Kind) ? "litMaterial" : "unlitMaterial");
    }
    QObject& material = *look->Object;
    ApplyState(material, program);
    material.setProperty("uvTransform", ToUniform(surface.UvTransform));
    IsLit(surface.Kind) ? ApplyLit(surface, use, material) : ApplyUnlit(surface, material);
    look->Program = program;
    look->Images = images;
    // Replaced only now that the new maps are bound: until then the old surface keeps alive the
    // textures that `Object` was reading.
    look->Applied = surface;
    look->Revision = drawable.LookRevision;
    return look;
}

// Looks go first, as their `Applied` surfaces hold textures that the image caches could otherwise
// still find in use. Readiness knows images by address, so a dropped one must be forgotten, or a
// later image at the same address would pass as handed over.
void GpuMaterials::DropUnused() {
    _materials.DropUnused();
    const auto forget = [this](const GpuImage& image) { _readiness.Forget(image); };
    _straightImages.DropUnused(forget);
    _premultipliedImages.DropUnused(forget);
}

void GpuMaterials::ApplyState(QObject& material, const ShaderVariant& variant) {
    material.setProperty("fragmentShader", variant.FragmentShader());
    // Both shaders give premultiplied colours. Quick 3D writes depth for what is not blended, and tests it for all.
    material.setProperty("sourceBlend", variant.Blending ? "One" : "NoBlend");
    material.setProperty("destinationBlend", variant.Blending ? "OneMinusSrcAlpha" : "NoBlend");
    // Indexed by the value of `Cull`, so the order must follow that enum: 0 culls nothing, 1 back
    // faces, 2 front faces.
    const char* culling[] = {"NoCulling", "BackFaceCulling", "FrontFaceCulling"};
    material.setProperty("cullMode", culling[static_cast<int>(variant.Cull)]);
}

void GpuMaterials::ApplyLit(const Surface& surface, Use use, QObject& material) {
    const QSize colorSize = Bind(material, "colorMap", surface.ColorMap).Size();
    Bind(material, "normalMap", surface.NormalMap);
    Bind(material, "glossMap", surface.GlossMap);
    Bind(material, "heightMap", surface.HeightMap);
    Bind(material, "emissionMap", surface.EmissionMap);

    const bool isReceiver = surface.Kind == Shading::ShadowReceiver;
    const int glossLayout = !surface.GlossMap ? 0 : surface.HasRoughnessLayout ? 2 : 1;
    const bool isLinear = surface.ColorMap && surface.ColorMap->Space() == Texture::ColorSpace::Linear;
    const auto set = [&](const char* uniform, Vec4 value) { material.setProperty(uniform, ToUniform(value)); };
    set("tint", {ToLinear(surface.Tint), surface.Tint.a});
    set("finish", {surface.Metallic, surface.Glossiness, surface.NormalMap ? surface.NormalScale : 0,
                   surface.HeightMap ? surface.Parallax : 0});
    set("specularColor", {surface.Specular.value_or(Vec3(0)), surface.Specular.has_value()});
    set("emission", {surface.Emission, surface.EmissionMap != nullptr});
    set("maps", {surface.ColorMap != nullptr, glossLayout, colorSize.width(), colorSize.height()});
    set("options", {surface.Kind == Shading::Blended, surface.Cutoff, use.ReceivesShadows, isLinear});
    material.setProperty("depthPull", QVector2D(isReceiver ? ReceiverPull : 0, 0));
}

void GpuMaterials::ApplyUnlit(const Surface& surface, QObject& material) {
    Bind(material, "colorMap", surface.ColorMap, GpuImage::Alpha::Premultiplied);
    // 0 marks a surface without feathering. A feathered one always ends beyond 1, so a
    // `FeatherEnd` of 1 becomes 1.001, while 1.5 stays.
    const float featherEnd = surface.Kind == Shading::Feathered ? std::max(surface.FeatherEnd, 1.001F) : 0;
    const auto& [red, green, blue, alpha] = surface.Tint;
    material.setProperty("tint", ToUniform(glm::clamp(Vec4(red, green, blue, alpha), 0.0F, 1.0F)));
    material.setProperty("options", ToUniform(Vec4(surface.ColorMap != nullptr, featherEnd, 0, 0)));
    material.setProperty("depthPull", QVector2D(MarkingPull, surface.OnTop ? 1 : 0));
}

// Must ask for the same kind of alpha as `ApplyLit` and `ApplyUnlit` bind, or readiness would be
// judged by images that the material does not read.
std::vector<GpuImage*> GpuMaterials::ImagesOf(const Surface& surface) {
    std::vector<GpuImage*> images;
    const auto add = [&](const std::shared_ptr<const Texture>& texture, GpuImage::Alpha alpha) {
        if (texture) images.push_back(&ImageFor(texture, alpha));
    };
    if (!IsLit(surface.Kind)) {
        add(surface.ColorMap, GpuImage::Alpha::Premultiplied);
        return images;
    }
    for (const auto* map :
         {&surface.ColorMap, &surface.NormalMap, &surface.GlossMap, &surface.HeightMap, &surface.EmissionMap}) {
        add(*map, GpuImage::Alpha::Straight);
    }
    return images;
}

GpuImage& GpuMaterials::ImageFor(const std::shared_ptr<const Texture>& texture, GpuImage::Alpha alpha) {
    // One texture may be read both ways, by a lit and by an unlit material, so each kind of alpha
    // has an image of its own.
    auto& images = alpha == GpuImage::Alpha::Straight ? _straightImages : _premultipliedImages;
    GpuImage& image = images.For(texture, _viewport, *texture, alpha);
    image.Refresh(*texture);
    return image;
}

const GpuImage& GpuMaterials::Bind(QObject& material, const char* input, const std::shared_ptr<const Texture>& texture,
                                   GpuImage::Alpha alpha) {
    // A missing map has a stand-in, so that the shader's inputs are always of one kind.
    const GpuImage& image =
        texture ? ImageFor(texture, alpha) : ImageFor(BlankMap(Sampling::Blank), GpuImage::Alpha::Straight);
    material.property(input).value<QObject*>()->setProperty("texture", image.Handle());
    return image;
}

}  // namespace kavrel::render
