/*
 * Draws one QImage through a scene graph node that fills the item. The setters only store state
 * and ask for a repaint; updatePaintNode then turns that state into the node, and uploads the
 * picture again only when its cache key has changed.
 */
#include "shell/camera/CameraPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kavrel {

CameraPicture::CameraPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void CameraPicture::SetPicture(const QImage& picture) {
    if (picture.cacheKey() == _picture.cacheKey()) return;
    _picture = picture;
    update();
}

void CameraPicture::SetMirrored(bool mirrored) {
    _mirrored = mirrored;
    update();
}

void CameraPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* CameraPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (_picture.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // A new node has no texture, so it needs an upload even when the key is unchanged, as when a
    // picture is cleared and then set again.
    if (!old || _uploadedKey != _picture.cacheKey()) {
        node->setTexture(window()->createTextureFromImage(_picture, QQuickWindow::TextureIsOpaque));
        node->setOwnsTexture(true);
        _uploadedKey = _picture.cacheKey();
    }
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(_picture.rect());
    node->setRect(boundingRect());
    node->setTextureCoordinatesTransform(_mirrored ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform);
    return node;
}

}  // namespace kavrel
