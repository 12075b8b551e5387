/*
 * Makes new pictures for textures: a scaled copy of a source, or a transparent blank.
 */
#include "core/util/TextureExtensions.h"

#include <algorithm>

namespace kavrel::TextureExtensions {

QImage ResizeFast(const QImage& source, int width, int height) {
    if (source.isNull()) return {};
    // A side of 0 or less is raised to 1, because scaling to an empty size would give a null
    // image.
    return source.scaled(std::max(width, 1), std::max(height, 1), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888);
}

QImage CreateAlphaTexture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // Needed because QImage leaves new pixels uninitialised.
    image.fill(0);
    return image;
}

}  // namespace kavrel::TextureExtensions
