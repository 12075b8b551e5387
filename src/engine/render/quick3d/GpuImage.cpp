#include "engine/render/quick3d/GpuImage.h"

#include <algorithm>
#include <bit>

#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

constexpr unsigned LargestSide = 2048;

/// A power of two. A graphics driver may compile a shader anew for each mix of textures that are and are not.
int SideFor(int pixels) {
    return static_cast<int>(std::clamp(std::bit_ceil(static_cast<unsigned>(pixels * 4 / 5)), 4U, LargestSide));
}

/// Resizes each channel by itself: the alpha of a map is data, which must not bleed into the colours.
QImage Resized(const QImage& image, QSize size, QImage::Format format) {
    QImage pixels = image.convertToFormat(format);
    pixels.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    pixels = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    pixels.reinterpretAsFormat(format);
    return pixels;
}

/// Converts a band at a time, so that a large picture is not copied twice.
QByteArray BottomRowFirst(const QImage& image, QImage::Format format) {
    constexpr int BandHeight = 32;
    const qsizetype rowSize = qsizetype{image.width()} * 4;
    QByteArray bytes(rowSize * image.height(), Qt::Uninitialized);
    char* row = bytes.data() + bytes.size();
    for (int top = 0; top < image.height(); top += BandHeight) {
        const QImage band =
            image.copy(0, top, image.width(), std::min(BandHeight, image.height() - top)).convertToFormat(format);
        for (int y = 0; y < band.height(); ++y) std::copy_n(band.constScanLine(y), rowSize, row -= rowSize);
    }
    return bytes;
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
    _reading = Sampling::Of(&texture);
    _alpha = alpha;
    _texture->setProperty("generateMipmaps", texture.HasMipMaps);
    _texture->setProperty("mipFilter", texture.HasMipMaps ? "Linear" : "None");
    Upload(texture);
}

void GpuImage::Refresh(const Texture& texture) {
    if (texture.Revision() != _revision) Upload(texture);
}

void GpuImage::Upload(const Texture& texture) {
    _revision = texture.Revision();
    const QImage& image = texture.Image();
    const QSize size(SideFor(image.width()), SideFor(image.height()));
    const auto format = _alpha == Alpha::Straight ? QImage::Format_RGBA8888 : QImage::Format_RGBA8888_Premultiplied;
    const QImage pixels = image.size() == size ? image : Resized(image, size, format);
    Upload(pixels.size(), QQuick3DTextureData::RGBA8, BottomRowFirst(pixels, format));
}

GpuImage::~GpuImage() {
    // Quick 3D 6.4 leaves the inputs of destroyed materials listening, and would call into them.
    QObject::disconnect(_texture.get(), &QObject::destroyed, nullptr, nullptr);
}

void GpuImage::Upload(const Grid& grid) {
    Upload({grid.Width, grid.Height}, QQuick3DTextureData::R32F, BytesOf(grid.Values));
}

void GpuImage::Upload(QSize size, std::span<const Vec4> texels) {
    Upload(size, QQuick3DTextureData::RGBA32F, BytesOf(texels));
}

void GpuImage::Upload(QSize size, QQuick3DTextureData::Format format, const QByteArray& bytes) {
    _data->setSize(size);
    _data->setFormat(format);
    _data->setTextureData(bytes);
    _bytes = bytes.size();
    _viewport.TakeIn(_bytes);
}

void GpuImage::SetTiling(const char* horizontal, const char* vertical) {
    _texture->setProperty("tilingModeHorizontal", horizontal);
    _texture->setProperty("tilingModeVertical", vertical);
}

}  // namespace kavrel::render
