#include "engine/render/quick3d/GpuImage.h"

#include <algorithm>
#include <bit>

namespace kavrel::render {
namespace {

constexpr unsigned LargestSide = 2048;

/// A power of two. Mesa's software renderer compiles a shader anew for each mix of textures that are and are not.
int SideFor(int pixels) {
    return static_cast<int>(std::clamp(std::bit_ceil(static_cast<unsigned>(pixels * 4 / 5)), 4U, LargestSide));
}

/// Resizes each channel by itself: the alpha of a map is data, which must not bleed into the colours.
QImage Resized(const QImage& image, QSize size, GpuImage::Alpha alpha) {
    QImage pixels = image.convertToFormat(alpha == GpuImage::Alpha::Straight ? QImage::Format_RGBA8888
                                                                             : QImage::Format_RGBA8888_Premultiplied);
    if (pixels.size() == size) return pixels;
    pixels.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    return pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace

GpuImage::GpuImage(Viewport& viewport) : _viewport(viewport), _texture(viewport.Create("image")) {
    _viewport.Adopt(*_data);
    _texture->setProperty("textureData", QVariant::fromValue(_data.get()));
    SetTiling("ClampToEdge", "ClampToEdge");
}

GpuImage::GpuImage(Viewport& viewport, const Texture& texture, Alpha alpha) : GpuImage(viewport) {
    const char* tiling = texture.Wrap == Texture::WrapMode::Repeat  ? "Repeat"
                         : texture.Wrap == Texture::WrapMode::Clamp ? "ClampToEdge"
                                                                    : "MirroredRepeat";
    SetTiling(tiling, tiling);
    _texture->setProperty("generateMipmaps", texture.HasMipMaps);
    _texture->setProperty("mipFilter", texture.HasMipMaps ? "Linear" : "None");
    const QImage pixels =
        Resized(texture.Image(), {SideFor(texture.Width()), SideFor(texture.Height())}, alpha).mirrored();
    Upload(pixels.size(), QQuick3DTextureData::RGBA8,
           std::as_bytes(std::span(pixels.constBits(), static_cast<std::size_t>(pixels.sizeInBytes()))));
}

GpuImage::~GpuImage() {
    // Quick 3D 6.4 leaves the inputs of destroyed materials listening, and would call into them.
    QObject::disconnect(_texture.get(), &QObject::destroyed, nullptr, nullptr);
}

void GpuImage::Upload(const Grid& grid) {
    Upload({grid.Width, grid.Height}, QQuick3DTextureData::R32F, std::as_bytes(std::span(grid.Values)));
}

void GpuImage::Upload(QSize size, std::span<const Vec4> texels) {
    Upload(size, QQuick3DTextureData::RGBA32F, std::as_bytes(texels));
}

void GpuImage::Upload(QSize size, QQuick3DTextureData::Format format, std::span<const std::byte> bytes) {
    _data->setSize(size);
    _data->setFormat(format);
    _data->setTextureData({reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)});
    ++_viewport.Uploads;
}

void GpuImage::SetTiling(const char* horizontal, const char* vertical) {
    _texture->setProperty("tilingModeHorizontal", horizontal);
    _texture->setProperty("tilingModeVertical", vertical);
}

}  // namespace kavrel::render
