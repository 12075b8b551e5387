#pragma once

#include <QImage>

/// Operations on the pixels of a texture. Mipmaps and filtering are chosen where a picture becomes a `Texture`.
namespace kavrel::TextureExtensions {

/// A filtered 8-bit RGBA copy of `source`, at least 1 x 1; null when `source` is.
QImage ResizeFast(const QImage& source, int width, int height);

/// A picture of transparent black.
QImage CreateAlphaTexture(int width, int height);

}  // namespace kavrel::TextureExtensions
