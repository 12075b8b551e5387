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

QUrl FragmentShaderOf(const Surface& surface) {
    const auto url = [](const QString& name) { return QUrl("qrc:/qt/qml/Kavrel/Render/" + name + ".frag"); };
    if (!IsLit(surface.Kind)) return url("Unlit");
    if (surface.Kind == Shading::ShadowReceiver) return url("ShadowReceiver");
    if (surface.Kind == Shading::Cutout) return url("Cutout");
    const bool hasMaps =
        surface.ColorMap || surface.NormalMap || surface.GlossMap || surface.HeightMap || surface.EmissionMap;
    return url(hasMaps ? "Mapped" : "Plain");
}

Texture WhiteTexture() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    return Texture(image);
}

}  // namespace

GpuMaterials::GpuMaterials(Viewport& viewport)
    : _viewport(viewport), _blank(viewport, WhiteTexture(), GpuImage::Alpha::Straight) {}

QQuick3DObject& GpuMaterials::For(const Drawable& drawable) {
    const Use use{drawable.ReceiveShadows, glm::determinant(drawable.Form.ToWorld) < 0};
    Variant& variant = _materials.For(drawable.Look)[use];
    if (variant.Applied && variant.Revision == drawable.LookRevision) return *variant.Object;

    const Surface surface(*drawable.Look);
    if (!variant.Object) variant.Object = _viewport.Create(IsLit(surface.Kind) ? "litMaterial" : "unlitMaterial");
    variant.Object->setProperty("fragmentShader", FragmentShaderOf(surface));
    Apply(surface, use, *variant.Object);
    variant.Applied = surface;
    variant.Revision = drawable.LookRevision;
    return *variant.Object;
}

void GpuMaterials::DropUnused() {
    _materials.DropUnused();
    _straightImages.DropUnused();
    _premultipliedImages.DropUnused();
}

void GpuMaterials::Apply(const Surface& surface, Use use, QObject& material) {
    // Both shaders give premultiplied colours.
    const bool blends = !IsSolid(surface.Kind);
    material.setProperty("sourceBlend", blends ? "One" : "NoBlend");
    material.setProperty("destinationBlend", blends ? "OneMinusSrcAlpha" : "NoBlend");
    const char* oneSided = use.IsMirrored ? "FrontFaceCulling" : "BackFaceCulling";
    material.setProperty("cullMode", surface.DoubleSided ? "NoCulling" : oneSided);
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
    const GpuImage& image = texture ? images.For(texture, _viewport, *texture, alpha) : _blank;
    material.property(input).value<QObject*>()->setProperty("texture", image.Handle());
    return image;
}

}  // namespace kavrel::render
