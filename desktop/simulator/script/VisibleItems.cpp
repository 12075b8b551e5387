/*
 * Walks a window's item tree and collects the wanted items that show at least in part, each with
 * the area that clipping leaves of it. The results are then sorted into reading order, and an
 * item's text is gathered from its subtree only on request.
 */
#include "simulator/script/VisibleItems.h"

#include <algorithm>

#include <QFont>

#include "engine/ui/Fonts.h"

namespace kavrel::simulator {
namespace {

// The clip is passed by value, so an item that clips narrows it for its own children and not for
// its siblings.
void Collect(QQuickItem& item, QRectF clip, const ItemTest& wanted, std::vector<VisibleItem>& found) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    const QRectF area = item.mapRectToScene({QPointF(), item.size()}) & clip;
    if (wanted(item) && !area.isEmpty()) found.push_back({&item, area});
    if (item.clip()) clip = area;
    // Tests the clip, not the item's area, because children may reach outside a parent that does
    // not clip.
    if (clip.isEmpty()) return;
    for (QQuickItem* child : item.childItems()) Collect(*child, clip, wanted, found);
}

QString TextOf(const QQuickItem& item) {
    // Characters in the icon font stand for pictures and would read as nonsense.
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

std::vector<VisibleItem> FindVisibleItems(const QQuickWindow& window, const ItemTest& wanted) {
    std::vector<VisibleItem> found;
    Collect(*window.contentItem(), {QPointF(), window.size()}, wanted, found);
    std::ranges::stable_sort(found, {}, [](const VisibleItem& visible) {
        // Whole pixels keep a row together: tops at 99.9 and 100.2 both become 100, and the left
        // edge decides.
        const QPoint corner = visible.Area.topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
    return found;
}

std::vector<VisibleItem> FindVisibleItems(const QQuickWindow& window, const QString& name) {
    return FindVisibleItems(window, [&name](const QQuickItem& item) { return item.objectName() == name; });
}

}  // namespace kavrel::simulator
