#pragma once

#include <utility>

#include <QImage>

namespace kavrel {

/// A picture for a material, shared by `shared_ptr`. The image's bottom row is at v = 0. Its pixels never change:
/// to show others, make another texture.
class Texture {
public:
    enum class ColorSpace { Srgb, Linear };
    enum class WrapMode { Repeat, Clamp, Mirror };

    explicit Texture(QImage image, ColorSpace space = ColorSpace::Srgb) : _image(std::move(image)), _space(space) {}

    const QImage& Image() const { return _image; }
    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }
    ColorSpace Space() const { return _space; }

    // Read when the texture is first drawn.
    WrapMode Wrap = WrapMode::Repeat;
    bool HasMipMaps = true;

private:
    QImage _image;
    ColorSpace _space;
};

}  // namespace kavrel
