/*
 * Turns sideways dragging into a shift of the drum's texture and into valueChanged steps, both in
 * widths of the texture. A step runs from the last press or move, so listeners must add the steps
 * up themselves.
 */
#include "shell/widgets/RollerDrumSlider.h"

#include <utility>

#include <QLineF>

namespace kavrel {

RollerDrumSlider::RollerDrumSlider(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps a parent such as a Flickable from taking over the drag.
    setKeepMouseGrab(true);
}

qreal RollerDrumSlider::DeltaScaleFactor() const {
    // Measuring between mapped points takes the item's scaling into account: at a scene scale of
    // 2, a UVScale of 55 gives 110.
    return QLineF(mapToScene({0, 0}), mapToScene({UVScale, 0})).length();
}

void RollerDrumSlider::componentComplete() {
    QQuickItem::componentComplete();
    UpdateTexture(0);
}

void RollerDrumSlider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (isComponentComplete()) UpdateTexture(0);
}

void RollerDrumSlider::mousePressEvent(QMouseEvent* event) {
    _pointerX = event->scenePosition().x();
    forceActiveFocus(Qt::MouseFocusReason);
    SetPressed(true);
}

void RollerDrumSlider::mouseMoveEvent(QMouseEvent* event) {
    const qreal x = event->scenePosition().x();
    const qreal value = (x - std::exchange(_pointerX, x)) / DeltaScaleFactor();
    // The visible part moves against the drag, so the picture follows the pointer: from x 100 to
    // 155 at scale 1 the value is 55 / 55 = 1 and the shift is -1.
    UpdateTexture(-value);
    emit valueChanged(static_cast<float>(value));
}

void RollerDrumSlider::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) emit pressedChanged();
}

void RollerDrumSlider::UpdateTexture(qreal shift) {
    if (!DrumTexture) return;
    QRectF uv = DrumTexture->property("uvRect").toRectF().translated(shift, 0);
    // A drum 110 wide with a UVScale of 55 shows the texture twice.
    uv.setWidth(width() / UVScale);
    DrumTexture->setProperty("uvRect", uv);
}

}  // namespace kavrel
