/*
 * Shows one of the scenes as a QML item, repainting when the skin loads or a property changes, and
 * painting nothing until the skin is ready.
 */
#include "shell/art/Illustration.h"

#include <array>

#include "shell/art/Drawings.h"

namespace kavrel {

void Illustration::componentComplete() {
    QQuickPaintedItem::componentComplete();
    _skin = &SkinManager::Of(*qmlEngine(this));
    const auto repaint = [this] { update(); };
    connect(_skin, &SkinManager::SkinLoaded, this, repaint);
    connect(this, &Illustration::changed, this, repaint);
}

void Illustration::paint(QPainter* painter) {
    if (!_skin || !_skin->SkinReady()) return;
    // The entries must keep the order of `Subject`, whose value is the index.
    constexpr std::array Draw{Drawings::Tiling, Drawings::Placement, Drawings::Plan, Drawings::Measuring};
    Sketch sketch(*painter, *_skin, size());
    Draw.at(static_cast<std::size_t>(_subject))(sketch, _step);
}

}  // namespace kavrel
