/*
 * Paints one rounded rectangle, filled with the texture or, without one, the tint.
 */
#include "core/views/RawImage.h"

#include <utility>

#include <QPainter>

namespace kavrel {

RawImage::RawImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // `radius` is written straight to the member, so its signal has to ask for the repaint.
    connect(this, &RawImage::radiusChanged, this, [this] { update(); });
}

void RawImage::SetTexture(QImage texture) {
    _texture = std::move(texture);
    update();
    emit textureChanged();
}

void RawImage::SetTint(const QColor& tint) {
    _tint = tint;
    update();
}

void RawImage::paint(QPainter* painter) {
    QBrush brush(_tint);
    if (HasTexture()) {
        // A brush, unlike a clip, gives the corners smooth edges.
        brush = QBrush(_texture);
        // A texture brush would otherwise tile at its own size. A 100 x 50 picture on a 200 x 200
        // item gets the factors 2 and 4.
        brush.setTransform(QTransform::fromScale(width() / _texture.width(), height() / _texture.height()));
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), _radius, _radius);
}

}  // namespace kavrel
