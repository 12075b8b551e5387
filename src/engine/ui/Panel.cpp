#include "engine/ui/Panel.h"

#include "platform/Log.h"

namespace kavrel {

void Panel::componentComplete() {
    QQuickItem::componentComplete();
    Refresh();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) Refresh();
}

void Panel::Refresh() {
    // An item that is being torn down can report itself visible again, but by then it has left its window.
    const bool shown = isComponentComplete() && window() && isVisible();
    if (shown == _shown) return;
    _shown = shown;
    Log::Guarded([&] { shown ? OnShown() : OnHidden(); });
}

}  // namespace kavrel
