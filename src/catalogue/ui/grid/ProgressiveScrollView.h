#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QQmlComponent>
#include <QQuickItem>
#include <QSizeF>

#include "catalogue/ui/CatalogueContext.h"
#include "catalogue/ui/grid/BrowserElement.h"
#include "core/views/UIObjectPool.h"

namespace kavrel {

/// The grid of one tab. However long the list, it fills only the cells in reach: the first screen and two more rows,
/// one row a frame, and then two rows whenever the last of them scrolls into view.
///
/// An item gets its cell from the pool when it first comes into reach, and keeps it, preview and all, until `Clear`.
/// Only beyond `MaxCells` does the one farthest from view give its cell up, to get another when it is seen again.
class ProgressiveScrollView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollView MEMBER ScrollView REQUIRED)
    Q_PROPERTY(QQuickItem* contentParent MEMBER ContentParent REQUIRED)
    Q_PROPERTY(QQmlComponent* skeletonElementTemplate MEMBER SkeletonElementTemplate REQUIRED)
    Q_PROPERTY(QSizeF cellSize MEMBER CellSize NOTIFY metricsChanged REQUIRED)
    Q_PROPERTY(qreal spacing MEMBER Spacing NOTIFY metricsChanged REQUIRED)

public:
    static constexpr int SkeletonItemsCount = 6;
    static constexpr std::size_t MaxCells = 120;

    using QQuickItem::QQuickItem;

    /// The pool and the template must outlive the grid's use.
    void Init(const CatalogueContext& context, UIObjectPool& pool, QQmlComponent& cellTemplate, CellHooks hooks);

    /// Replaces the placeholders with `items`.
    void AddCollection(ItemList items);
    /// Shows only `items`, from the top. They are told apart by identity.
    void SetActiveItems(ItemList items);
    /// Gives every cell back to the pool, and shows the placeholders again.
    void Clear();
    void DisableSkeletonElements() { ShowSkeleton(false); }
    /// Lays the grid out again from the top.
    void RebuildItems();
    /// Glides to the top.
    void ScrollToTop();

    Q_INVOKABLE void OnScroll();

    /// A `Flickable`, as large as the grid.
    QQuickItem* ScrollView = nullptr;
    /// The cells' parent. The grid sets its height to that of all rows, filled or not, so that a flick runs freely.
    QQuickItem* ContentParent = nullptr;
    QQmlComponent* SkeletonElementTemplate = nullptr;
    QSizeF CellSize;
    qreal Spacing = 0;

signals:
    void metricsChanged();

private:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

    int CellsPerRow() const;
    int ItemCount() const { return static_cast<int>(_items.size()); }
    qreal RowHeight() const { return CellSize.height() + Spacing; }
    qreal ScrollPosition() const { return ScrollView->property("contentY").toReal(); }
    bool IsLandscape() const;
    bool IsLastCellInView() const;
    /// Null for an item without a cell.
    BrowserElement* CellAt(int index) const;
    /// 0 in view.
    qreal DistanceFromView(const QQuickItem& cell) const;

    void MoveToTop(float duration);
    Task<> Layout();
    Task<> FollowScrolling();
    void Activate(int count);
    void ShowCell(int index);
    void ReleaseFarthestCell();
    void Release(BrowserElement& cell) const;
    void RefillRowsInView();
    void Arrange();
    void Place(QQuickItem& cell, int index) const;
    void DrawOnlyRowsInView();
    void ShowSkeleton(bool shown);

    const CatalogueContext* _context = nullptr;
    UIObjectPool* _pool = nullptr;
    QQmlComponent* _cellTemplate = nullptr;
    CellHooks _hooks;
    std::vector<QQuickItem*> _skeleton;

    ItemList _items;
    /// The cells hold their items, so the keys stay valid.
    std::unordered_map<const ItemInfoBase*, BrowserElement*> _cells;
    /// How many of `_items`, from the first, have come into reach.
    int _activated = 0;

    /// Tells the running layout that a newer one has taken over.
    std::uint64_t _layout = 0;
    bool _activating = false;
    bool _wasLandscape = false;
    bool _skipNextSizeChange = true;
};

}  // namespace kavrel
