#pragma once

#include <cstdint>
#include <utility>

#include <QImage>

namespace kavrel {

/// A picture for a material, shared by `shared_ptr`. The image's bottom row is at v = 0. Its pixels change only
/// through `SetImage`, for a picture that is painted anew while it is shown, such as a label's.
class Texture {
public:
    enum class ColorSpace { Srgb, Linear };
    enum class WrapMode { Repeat, Clamp, Mirror };

    explicit Texture(QImage image, ColorSpace space = ColorSpace::Srgb) : _image(std::move(image)), _space(space) {}

    const QImage& Image() const { return _image; }
    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }
    ColorSpace Space() const { return _space; }
    /// Changes whenever the pixels do.
    std::uint64_t Revision() const { return _revision; }

    /// New pixels in place of the old. A material that reads them shows them once it is told with
    /// `Material::NoteTextureChanged`.
    void SetImage(QImage image) {
        _image = std::move(image);
        ++_revision;
    }

    // Read when the texture is first drawn.
    WrapMode Wrap = WrapMode::Repeat;
    bool HasMipMaps = true;

private:
    QImage _image;
    ColorSpace _space;
    std::uint64_t _revision = 0;
};

}  // namespace kavrel
