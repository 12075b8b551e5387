#pragma once

#include <functional>
#include <vector>

#include <QQuickItem>
#include <QQuickWindow>

namespace kavrel::simulator {

/// An item of which a person can see some part.
struct VisibleItem {
    QQuickItem* Item;
    /// That part, in window pixels.
    QRectF Area;

    /// Its own text or, when it has none, the texts within it.
    QString Text() const;
};

using ItemTest = std::function<bool(const QQuickItem&)>;

/// Those that are `wanted`, in reading order: from the top down, then from the left.
std::vector<VisibleItem> FindVisibleItems(const QQuickWindow& window, const ItemTest& wanted);
/// The same for those with that `objectName`.
std::vector<VisibleItem> FindVisibleItems(const QQuickWindow& window, const QString& name);

}  // namespace kavrel::simulator
