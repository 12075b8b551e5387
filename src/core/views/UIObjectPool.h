#pragma once

#include <deque>
#include <unordered_map>

#include <QQmlComponent>
#include <QQuickItem>

#include "core/views/UIExtensions.h"

namespace kavrel {

/// Recycles the items of long lists, one pool for each template. Every item it makes belongs to `poolObjectsRoot`,
/// rented or not, and goes with it. Templates must outlive their items.
class UIObjectPool {
public:
    /// Idle items wait, hidden, under `poolObjectsRoot`.
    explicit UIObjectPool(QQuickItem& poolObjectsRoot) : _poolObjectsRoot(poolObjectsRoot) {}

    /// The item of that template that was returned first, still hidden; or a new one, outside the window.
    template <class T>
    T& Rent(QQmlComponent& itemTemplate) {
        return UIExtensions::As<T>(RentItem(itemTemplate));
    }
    void Return(const QQmlComponent& itemTemplate, QQuickItem& item);

    /// Puts a rented item in its place, neither turned nor scaled. Without `enableOnReturn` a hidden one stays so.
    static void SetToParentAndCleanup(QQuickItem& item, QQuickItem& parent, bool enableOnReturn);

private:
    QQuickItem& RentItem(QQmlComponent& itemTemplate);

    QQuickItem& _poolObjectsRoot;
    std::unordered_map<const QQmlComponent*, std::deque<QQuickItem*>> _pools;
};

}  // namespace kavrel
