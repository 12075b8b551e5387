/*
 * Derives one side of the item from the other, and does so again whenever the size, the ratio or
 * the mode changes.
 */
#include "shell/layout/AspectRatioFitter.h"

namespace kavrel {

void AspectRatioFitter::SetAspectRatio(qreal ratio) {
    _aspectRatio = ratio;
    emit changed();
}

void AspectRatioFitter::OnCreated() {
    connect(Item(), &QQuickItem::widthChanged, this, &AspectRatioFitter::Fit);
    // Fit's own write comes back through these signals, but the second pass sets the same value,
    // which emits nothing, so it ends there.
    connect(Item(), &QQuickItem::heightChanged, this, &AspectRatioFitter::Fit);
    connect(this, &AspectRatioFitter::changed, this, &AspectRatioFitter::Fit);
    Fit();
}

void AspectRatioFitter::Fit() {
    if (AspectMode == Mode::WidthControlsHeight) {
        Item()->setHeight(Item()->width() / _aspectRatio);
    } else {
        Item()->setWidth(Item()->height() * _aspectRatio);
    }
}

}  // namespace kavrel
