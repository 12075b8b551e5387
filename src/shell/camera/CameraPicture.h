#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// Shows the camera's newest picture, stretched over the item.
class CameraPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CameraPicture(QQuickItem* parent = nullptr);

    /// Costs nothing when the picture is the one on show. A null one clears the item.
    void SetPicture(const QImage& picture);

    bool IsMirrored() const { return _mirrored; }
    /// Swaps left and right, before the item's rotation.
    void SetMirrored(bool mirrored);

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    QImage _picture;
    qint64 _uploadedKey = 0;
    bool _mirrored = false;
};

}  // namespace kavrel
