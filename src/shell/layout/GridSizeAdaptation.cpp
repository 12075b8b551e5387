/*
 * Starts from the preferred number of columns and drops columns until the cells are wide enough. A
 * change of size or rules calls Fit, which gets the width from CellWidth and the height from
 * AspectRatio. GetGridSize stands apart from this and only reports the item's own sizes.
 */
#include "shell/layout/GridSizeAdaptation.h"

#include <algorithm>

#include <QQmlProperty>

namespace kavrel {

void GridSizeAdaptation::OnCreated() {
    if (AutoCalculateAspect) AspectRatio = CellSize.height() / CellSize.width();
    connect(Item(), &QQuickItem::widthChanged, this, &GridSizeAdaptation::Fit);
    connect(Item(), &QQuickItem::heightChanged, this, &GridSizeAdaptation::Fit);
    connect(this, &GridSizeAdaptation::rulesChanged, this, &GridSizeAdaptation::Fit);
}

void GridSizeAdaptation::Fit() {
    if (!Item() || Item()->size().isEmpty()) return;
    const qreal width = CellWidth();
    // Written through the property system, because that emits cellSizeChanged for the bound cells;
    // a plain assignment would not.
    setProperty("cellSize", QSizeF(width, width * AspectRatio));
}

qreal GridSizeAdaptation::WidthForColumns(int columns) const {
    const auto read = [this](const char* name) { return Item()->property(name).toReal(); };
    // With a width of 330, spacing 10, paddings of 5 and three columns, 330 - 20 - 10 leaves 300,
    // so each cell gets 100.
    return (Item()->width() - read("spacing") * (columns - 1) - read("leftPadding") - read("rightPadding")) / columns;
}

qreal GridSizeAdaptation::CellWidth() const {
    qreal width = WidthForColumns(std::max(PreferredColumnCount, 1));
    // Cells that are taller than the item and no wider than the minimum take their width from the
    // item's height instead.
    if (width * AspectRatio > Item()->height() && width <= MinimumCellWidth) width = Item()->height() / AspectRatio;
    if (width > MinimumCellWidth) return std::min(width, MaximumCellWidth);
    if (PreferredColumnCount <= 1) return width;
    // With a width of 300, no spacing, a minimum of 120 and four preferred columns, 75 is too
    // narrow, three columns give 100, and two give 150, which is returned.
    for (int columns = PreferredColumnCount - 1; columns >= 1; --columns) {
        if (const qreal wider = WidthForColumns(columns); wider >= MinimumCellWidth) return wider;
    }
    return MinimumCellWidth;
}

GridSizeAdaptation::GridSize GridSizeAdaptation::GetGridSize(Qt::Orientation axis, bool controlSize,
                                                             bool childForceExpand) const {
    const bool horizontal = axis == Qt::Horizontal;
    const qreal actual = horizontal ? Item()->width() : Item()->height();
    GridSize size{.Min = actual, .Preferred = actual};
    if (controlSize) {
        const auto layout = [&](const QString& name) {
            return QQmlProperty::read(Item(), "Layout." + name + (horizontal ? "Width" : "Height"), qmlContext(Item()));
        };
        const qreal preferred = layout("preferred").toReal();
        const qreal implicit = horizontal ? Item()->implicitWidth() : Item()->implicitHeight();
        // An unset preferred size reads as -1, so the implicit size stands in for it.
        size = {layout("minimum").toReal(), preferred > 0 ? preferred : implicit, layout("fill").toBool() ? 1.0 : 0.0};
    }
    if (childForceExpand) size.Flexible = std::max(size.Flexible, 1.0);
    return size;
}

}  // namespace kavrel
