#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// An endless drum that is turned by dragging sideways. RollerDrum.qml gives it its looks.
class RollerDrumSlider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* drumTexture MEMBER DrumTexture REQUIRED)
    Q_PROPERTY(qreal uvScale MEMBER UVScale)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    explicit RollerDrumSlider(QQuickItem* parent = nullptr);

    bool IsPressed() const { return _pressed; }
    /// The pixels of a drag that make a value of 1.
    qreal DeltaScaleFactor() const;

    /// An item with a `rect uvRect`: the part of its repeating texture that it shows.
    QQuickItem* DrumTexture = nullptr;
    /// The width at which the texture is shown once.
    qreal UVScale = 55;

signals:
    /// One step of a drag, in widths of the texture; positive to the right.
    void valueChanged(float value);
    void pressedChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { SetPressed(false); }
    void mouseUngrabEvent() override { SetPressed(false); }

    void SetPressed(bool pressed);
    void UpdateTexture(qreal shift);

    bool _pressed = false;
    qreal _pointerX = 0;
};

}  // namespace kavrel
