/*
 * Keeps a queue of idle items for each template's address: `Return` adds at the back, `RentItem`
 * takes from the front and makes an item only when the queue is empty.
 */
#include "core/views/UIObjectPool.h"

namespace kavrel {

void UIObjectPool::Return(const QQmlComponent& itemTemplate, QQuickItem& item) {
    _pools[&itemTemplate].push_back(&item);
    item.setVisible(false);
    item.setParentItem(&_poolObjectsRoot);
}

void UIObjectPool::SetToParentAndCleanup(QQuickItem& item, QQuickItem& parent, bool enableOnReturn) {
    // Changes only the visual parent; the QObject parent, which owns the item, stays the pool's
    // root.
    item.setParentItem(&parent);
    if (enableOnReturn) item.setVisible(true);
    item.setRotation(0);
    item.setScale(1);
}

QQuickItem& UIObjectPool::RentItem(QQmlComponent& itemTemplate) {
    std::deque<QQuickItem*>& idle = _pools[&itemTemplate];
    if (idle.empty()) return UIExtensions::Instantiate(itemTemplate, _poolObjectsRoot);
    QQuickItem* item = idle.front();
    idle.pop_front();
    return *item;
}

}  // namespace kavrel
