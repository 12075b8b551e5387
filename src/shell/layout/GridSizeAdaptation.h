#pragma once

#include <QSizeF>

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Works out the cell size at which a grid fills its item's width. The item is a `Flow` or `Grid` of a set size, whose
/// `spacing` and padding count; the cells bind their size to `cellSize`.
class GridSizeAdaptation : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int preferredColumnCount MEMBER PreferredColumnCount NOTIFY rulesChanged)
    Q_PROPERTY(qreal minimumCellWidth MEMBER MinimumCellWidth NOTIFY rulesChanged)
    Q_PROPERTY(qreal maximumCellWidth MEMBER MaximumCellWidth NOTIFY rulesChanged)
    Q_PROPERTY(qreal aspectRatio MEMBER AspectRatio NOTIFY rulesChanged)
    Q_PROPERTY(bool autoCalculateAspect MEMBER AutoCalculateAspect)
    Q_PROPERTY(QSizeF cellSize MEMBER CellSize NOTIFY cellSizeChanged)

public:
    struct GridSize {
        qreal Min = 0;
        qreal Preferred = 0;
        qreal Flexible = 0;
    };

    using ItemExtension::ItemExtension;

    void Fit();

    /// The item's sizes for a layout: with `controlSize` what it asks of a layout, otherwise the size that it has.
    GridSize GetGridSize(Qt::Orientation axis, bool controlSize, bool childForceExpand) const;

    int PreferredColumnCount = 2;
    qreal MinimumCellWidth = 0;
    qreal MaximumCellWidth = qInf();
    /// A cell's height divided by its width.
    qreal AspectRatio = 1;
    /// Takes `AspectRatio` from the cell size that was set at the start.
    bool AutoCalculateAspect = false;
    QSizeF CellSize{100, 100};

signals:
    void rulesChanged();
    void cellSizeChanged();

private:
    void OnCreated() override;
    void OnEnabled() override { Fit(); }

    qreal WidthForColumns(int columns) const;
    qreal CellWidth() const;
};

}  // namespace kavrel
