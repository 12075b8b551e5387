#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// Shows a picture that the code holds, stretched over the item, with rounded corners.
class RawImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    Q_PROPERTY(bool hasTexture READ HasTexture NOTIFY textureChanged)

public:
    explicit RawImage(QQuickItem* parent = nullptr);

    const QImage& Texture() const { return _texture; }
    bool HasTexture() const { return !_texture.isNull(); }
    void SetTexture(QImage texture);

    /// Fills the item while it has no texture. Transparent at first.
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);

    void paint(QPainter* painter) override;

signals:
    void radiusChanged();
    void textureChanged();

private:
    QImage _texture;
    QColor _tint = Qt::transparent;
    qreal _radius = 0;
};

}  // namespace kavrel
