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

Texture WhiteTexture() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    return Texture(image);
}

}  // namespace

GpuMaterials::GpuMaterials(Viewport& viewport)
    : _viewport(viewport), _blank(viewport, WhiteTexture(), GpuImage::Alpha::Straight) {}

GpuMaterials::Bound GpuMaterials::For(const Drawable& drawable) {
    const Use use{drawable.ReceiveShadows, glm::determinant(drawable.Form.ToWorld) < 0};
    Variant& variant = _materials.For(drawable.Look)[use];
    if (variant.Applied && variant.Revision == drawable.LookRevision) {
        return {*variant.Object, variant.Program, variant.Images};
    }

    const Surface surface(*drawable.Look);
    variant.Program = ShaderVariant::Of(surface, use.IsMirrored);
    if (!variant.Object) variant.Object = _viewport.Create(IsLit(surface.Kind) ? "litMaterial" : "unlitMaterial");
    variant.Object->setProperty("fragmentShader", variant.Program.FragmentShader());
    _bound.clear();
    Apply(surface, variant.Program, use, *variant.Object);
    variant.Images = std::move(_bound);
    variant.Applied = surface;
    variant.Revision = drawable.LookRevision;
    return {*variant.Object, variant.Program, variant.Images};
}

void GpuMaterials::DropUnused() {
    _materials.DropUnused();
    _straightImages.DropUnused();
    _premultipliedImages.DropUnused();
}

void GpuMaterials::Apply(const Surface& surface, const ShaderVariant& program, Use use, QObject& material) {
    // Both shaders give premultiplied colours.
    material.setProperty("sourceBlend", program.Blending ? "One" : "NoBlend");
    material.setProperty("destinationBlend", program.Blending ? "OneMinusSrcAlpha" : "NoBlend");
    const char* culling[] = {"NoCulling", "BackFaceCulling", "FrontFaceCulling"};
    material.setProperty("cullMode", culling[static_cast<int>(program.Cull)]);
    material.setProperty("uvTransform", ToUniform(surface.UvTransform));
    IsLit(surface.Kind) ? ApplyLit(surface, use, material) : ApplyUnlit(surface, material);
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
    const float featherEnd = surface.Kind == Shading::Feathered ? std::max(surface.FeatherEnd, 1.001F) : 0;
    const auto& [red, green, blue, alpha] = surface.Tint;
    material.setProperty("tint", ToUniform(glm::clamp(Vec4(red, green, blue, alpha), 0.0F, 1.0F)));
    material.setProperty("options", ToUniform(Vec4(surface.ColorMap != nullptr, featherEnd, 0, 0)));
    material.setProperty("depthPull", QVector2D(MarkingPull, surface.OnTop ? 1 : 0));
}

const GpuImage& GpuMaterials::Bind(QObject& material, const char* input, const std::shared_ptr<const Texture>& texture,
                                   GpuImage::Alpha alpha) {
    auto& images = alpha == GpuImage::Alpha::Straight ? _straightImages : _premultipliedImages;
    GpuImage* image = &_blank;
    if (texture) _bound.push_back(image = &images.For(texture, _viewport, *texture, alpha));
    material.property(input).value<QObject*>()->setProperty("texture", image->Handle());
    return *image;
}

}  // namespace kavrel::render
