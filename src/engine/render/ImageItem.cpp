/*
 * `Show` stores a picture and asks for a repaint; `updatePaintNode` later turns it into a texture,
 * when the scene graph calls for it.
 */
#include "engine/render/ImageItem.h"

#include <utility>

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace kavrel {

ImageItem::ImageItem(QQuickItem& parent) : QQuickItem(&parent) {
    setFlag(ItemHasContents);
}

bool ImageItem::Show(const QImage& image) {
    // The key tells whether both share the same pixel data; equal pixels in a separate image count
    // as new.
    if (image.cacheKey() == _image.cacheKey()) return false;
    _image = image;
    _imageIsNew = true;
    update();
    return true;
}

QSGNode* ImageItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* /*data*/) {
    if (_image.isNull()) {
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<QSGSimpleTextureNode*>(previous) : new QSGSimpleTextureNode;
    // A missing node needs a texture even for an old picture. The exchange stands first so that
    // the flag is cleared in either case.
    if (std::exchange(_imageIsNew, false) || !previous) {
        // The node then deletes its old texture when it is given the next one.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(_image));
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node;
}

void ImageItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    update();
}

}  // namespace kavrel
