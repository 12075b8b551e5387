#include "simulator/script/VisibleItems.h"

#include <algorithm>

#include <QFont>

#include "engine/ui/Fonts.h"

namespace kavrel::simulator {
namespace {

void Collect(QQuickItem& item, QRectF clip, const QString& name, std::vector<VisibleItem>& found) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    const QRectF area = item.mapRectToScene({QPointF(), item.size()}) & clip;
    if (item.objectName() == name && !area.isEmpty()) found.push_back({&item, area});
    if (item.clip()) clip = area;
    if (clip.isEmpty()) return;
    for (QQuickItem* child : item.childItems()) Collect(*child, clip, name, found);
}

QString TextOf(const QQuickItem& item) {
    if (item.property("font").value<QFont>().family() == Fonts::Icons) return {};
    if (const QVariant text = item.property("text"); text.isValid()) return text.toString();
    QStringList texts;
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible()) texts << TextOf(*child);
    }
    texts.removeAll(QString());
    return texts.join(' ');
}

}  // namespace

QString VisibleItem::Text() const {
    return TextOf(*Item);
}

std::vector<VisibleItem> FindVisibleItems(const QQuickWindow& window, const QString& name) {
    std::vector<VisibleItem> found;
    Collect(*window.contentItem(), {QPointF(), window.size()}, name, found);
    std::ranges::stable_sort(found, {}, [](const VisibleItem& visible) {
        const QPoint corner = visible.Area.topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
    return found;
}

}  // namespace kavrel::simulator
