/*
 * Turns a material record into an engine material in two stages. `CreateUntextured` first settles
 * the shader, colour and shine, either from a copied preset or from the record's own numbers;
 * `BuildMaterial` then awaits the textures one after another and puts them on. A height picture
 * goes through `GreyscaleToNormal` on a worker, since the material takes only normal maps. The
 * order matters for transparent materials, whose set-up clears the normal map keyword that the
 * second stage may switch on again.
 */
#include "modes/placement/building/MaterialBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "engine/graphics/Shaders.h"
#include "platform/Errors.h"
#include "protocol/MiscExtensions.h"

namespace kavrel::ARPlace {
namespace {

using namespace Shaders;

/// Presets that keep their own colour.
const QStringList IgnoreParametersForMaterials{"MIRROR", "MIRROR_SANI", "LIGHT_EMISSIVE"};
constexpr float BumpStrength = 0.1F;

// An unset protobuf string reads as empty, so this one test covers a field that is unset, empty or
// only white space.
bool IsBlank(const std::string& text) {
    return QString::fromStdString(text).trimmed().isEmpty();
}

// Sets blend factors, depth writing, keywords and queue together, as a change to one of them alone
// would leave the material half opaque. It also drops the normal map keyword, so it has to run
// before `SetNormalMap`.
void BlendByAlpha(Material& material) {
    constexpr int SourceAlpha = 5;
    constexpr int OneMinusSourceAlpha = 10;
    material.SetInt("_SrcBlend", SourceAlpha);
    material.SetInt("_DstBlend", OneMinusSourceAlpha);
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword(Keyword::AlphaTest);
    material.EnableKeyword(Keyword::AlphaBlend);
    material.DisableKeyword(Keyword::AlphaPremultiply);
    material.DisableKeyword(Keyword::NormalMap);
    material.SetRenderQueue(Material::TransparentQueue);
}

void SetNormalMap(Material& material, std::shared_ptr<Texture> normals) {
    material.SetTexture(Property::BumpMap, std::move(normals));
    material.SetFloat(Property::BumpScale, 1);
    material.EnableKeyword(Keyword::NormalMap);
}

/// From 0 to 1, top row first.
std::vector<float> Luminances(const QImage& picture) {
    // In this format a pixel is exactly one `QRgb`, which the cast of the scan line below relies
    // on.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<float> luminances;
    luminances.reserve(static_cast<std::size_t>(pixels.width()) * pixels.height());
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int x = 0; x < pixels.width(); ++x) {
            const Vec3 color(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
            // The weights add up to 1, so white gives 1, black 0 and pure green 0.587.
            luminances.push_back(glm::dot(color, Vec3(0.299F, 0.587F, 0.114F)) / 255);
        }
    }
    return luminances;
}

}  // namespace

MaterialBuilder::MaterialBuilder(std::shared_ptr<const IMaterialProvider> materialManager,
                                 std::shared_ptr<IGeometryProvider> geometryProvider)
    : _materialManager(std::move(materialManager)), _geometryProvider(std::move(geometryProvider)) {}

// The record is taken by value because the coroutine still reads it after its first suspension,
// when the caller's copy may be gone.
Task<std::shared_ptr<Material>> MaterialBuilder::BuildMaterial(ProtocolMaterial record) {
    auto material = CreateUntextured(record);
    if (!IsBlank(record.diffusemap())) {
        material->SetMainTexture(co_await GetRepeatingTexture(QByteArray::fromStdString(record.diffusemap())));
    }
    // A normal map wins over a bump map: when a record names both, the bump map is not even
    // fetched.
    if (!IsBlank(record.normalmap())) {
        SetNormalMap(*material, co_await GetRepeatingTexture(QByteArray::fromStdString(record.normalmap())));
    } else if (!IsBlank(record.bumpmap())) {
        const auto heights = co_await GetRepeatingTexture(QByteArray::fromStdString(record.bumpmap()));
        // Capturing by reference is fine here, as `heights` stays in the coroutine's frame until
        // the awaited worker has ended.
        SetNormalMap(*material, co_await RunOnWorker([&] { return GreyscaleToNormal(*heights, BumpStrength); }));
        MaterialContainsBumpMap = true;
    }
    co_return material;
}

// An unknown preset is no error: it falls back to the record's own parameters. The name is looked
// up untrimmed, so it has to match exactly.
std::shared_ptr<Material> MaterialBuilder::CreateUntextured(const ProtocolMaterial& record) const {
    const QString preset = QString::fromStdString(record.preset());
    const bool isPreset = !IsBlank(record.preset()) && _materialManager->HasMaterial(preset);
    auto material = isPreset ? _materialManager->GetMaterial(preset) : CreateParametrised(record);

    const bool keepsColor = isPreset && IgnoreParametersForMaterials.contains(preset);
    // A colour is required only where it will be used. Presets that keep their own and records
    // with a diffuse map pass without one. A transparency of 0.6 gives an alpha of 0.5.
    if (!keepsColor && IsBlank(record.diffusemap())) {
        if (!record.has_diffusecolor()) throw FormatError("A material has neither a colour nor a texture.");
        const Color color = MiscExtensions::ToColor(record.diffusecolor());
        // The extra tenth keeps the clearest glass visible.
        material->SetMainColor(record.transparency() > 0 ? color.WithAlpha(1.1F - record.transparency()) : color);
    }
    return material;
}

std::shared_ptr<Material> MaterialBuilder::CreateParametrised(const ProtocolMaterial& record) const {
    const bool isTransparent = record.transparency() > 0;
    auto material = isTransparent ? _materialManager->GetMaterial("TRANSPARENT")
                                  : std::make_shared<Material>(record.ismetal() ? Standard : StandardSpecular);

    const float reflectivity = record.reflectivity();
    // Asks the material and not `ismetal`, because a transparent record gets its shader from the
    // preset. The two shaders take reflectivity through different properties.
    if (material->Shader() == Standard) {
        material->SetFloat(Property::Metallic, reflectivity);
    } else {
        material->SetColor(Property::SpecColor, {reflectivity, reflectivity, reflectivity, 1});
    }
    material->SetFloat(Property::Glossiness, record.glossiness() - 0.05F);
    if (isTransparent) BlendByAlpha(*material);
    return material;
}

Task<std::shared_ptr<Texture>> MaterialBuilder::GetRepeatingTexture(QByteArray name) {
    auto texture = co_await _geometryProvider->GetTexture(std::move(name), true);
    // Changing the texture affects no one else, since the provider makes a new one for each call.
    texture->Wrap = Texture::WrapMode::Repeat;
    co_return texture;
}

std::shared_ptr<Texture> MaterialBuilder::GreyscaleToNormal(const Texture& source, float strength) {
    const int width = source.Width();
    const int height = source.Height();
    const std::vector<float> heights = Luminances(source.Image());
    // Wraps round at the edges, so that the normals join up where the picture repeats. Adding the
    // size first keeps the remainder from going negative: in a picture 4 wide, x = -1 reads column
    // 3 and x = 4 reads column 0.
    const auto at = [&](int x, int row) { return heights[(row + height) % height * width + (x + width) % width]; };
    // Maps a slope from -1..1 to a byte. At strength 0.1, level ground gives 128, a full fall of 1
    // gives 140 and a full rise 115.
    const auto channel = [scale = std::clamp(strength, 0.0F, 10.0F)](float fall) {
        return static_cast<int>(std::lround(std::clamp((scale * fall + 1) / 2, 0.0F, 1.0F) * 255));
    };

    QImage normals(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(normals.scanLine(row));
        for (int x = 0; x < width; ++x) {
            // Rows count downwards, and v upwards.
            const int green = channel(at(x, row + 1) - at(x, row - 1));
            line[x] = qRgba(channel(at(x - 1, row) - at(x + 1, row)), green, 255, green);
        }
    }
    // The pixels are directions and not colours, so they must be sampled without sRGB decoding.
    return std::make_shared<Texture>(std::move(normals), Texture::ColorSpace::Linear);
}

}  // namespace kavrel::ARPlace
