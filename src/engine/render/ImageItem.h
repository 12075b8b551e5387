#pragma once

#include <QImage>
#include <QQuickItem>

namespace kavrel {

/// A picture stretched over the item, with its colours as they are.
class ImageItem : public QQuickItem {
public:
    explicit ImageItem(QQuickItem& parent);

    /// Returns whether it is another picture than the one shown. A null picture shows nothing.
    bool Show(const QImage& image);

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

    QImage _image;
    bool _imageIsNew = false;
};

}  // namespace kavrel
