/*
 * Flattens a picture onto white, then halves it again and again down to 2 by 2 texels, keeping
 * each step as a level to sample from.
 */
#include "simulator/room/MipTexture.h"

#include <QPainter>

namespace kavrel::simulator {
namespace {

// Sampling reads two texels in each direction.
constexpr QSize Smallest{2, 2};
constexpr QSize Largest{2048, 2048};

// Each side is limited on its own: 4000 by 3000 becomes 2048 by 2048, which does no harm to
// sampling by fractions.
QImage Resized(const QImage& picture, QSize size) {
    return picture.scaled(size.expandedTo(Smallest).boundedTo(Largest), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

}  // namespace

QImage OnWhitePaper(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), picture);
    return paper;
}

// `_texels` stays valid when a level is copied, since copies of a `QImage` share their pixels.
// `_last` keeps the right and lower neighbours inside: for a width of 2 it is 255, so texels 0 and
// 1 are read.
MipTexture::Level::Level(QImage picture)
    : _picture(std::move(picture)),
      _texels(reinterpret_cast<const QRgb*>(_picture.constBits())),
      _width(static_cast<std::size_t>(_picture.bytesPerLine()) / sizeof(QRgb)),
      _scale(Vec2(_picture.width(), _picture.height()) * 256.0F),
      _last(_scale - 257.0F) {}

// The picture must not be null, as the loop ends only at 2 by 2.
MipTexture::MipTexture(const QImage& picture) {
    QImage level = Resized(OnWhitePaper(picture), picture.size());
    _size = {level.width(), level.height()};
    _levels.emplace_back(level);
    while (level.size() != Smallest) {
        level = Resized(level, {level.width() / 2, level.height() / 2});
        _levels.emplace_back(level);
    }
}

}  // namespace kavrel::simulator
