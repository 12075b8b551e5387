/*
 * Lays items out in a grid and gives them cells bit by bit. A new list or a turn of the screen
 * starts Layout, which returns to the top and fills the first batch over several frames; after
 * that, OnScroll starts FollowScrolling when the last activated row comes into view. Both set
 * _activating, so that scrolling starts no second run, and both stop once _layout shows a newer
 * layout. The count _activated bounds the indices that are arranged or refilled. Init must come
 * first, as it supplies the context, pool and template.
 */
#include "catalogue/ui/grid/ProgressiveScrollView.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include <QPointer>

#include "engine/ui/Animate.h"

namespace kavrel {

namespace {
constexpr int RowsAhead = 2;
constexpr float ScrollDuration = 0.2F;
}  // namespace

void ProgressiveScrollView::Init(const CatalogueContext& context, UIObjectPool& pool, QQmlComponent& cellTemplate,
                                 CellHooks hooks) {
    _context = &context;
    _pool = &pool;
    _cellTemplate = &cellTemplate;
    _hooks = std::move(hooks);
    for (int i = 0; i < SkeletonItemsCount; ++i) {
        _skeleton.push_back(&UIExtensions::InstantiateUnder(*SkeletonElementTemplate, *ContentParent));
    }
    connect(this, &ProgressiveScrollView::metricsChanged, this, &ProgressiveScrollView::Arrange);
    Arrange();
}

void ProgressiveScrollView::AddCollection(ItemList items) {
    DisableSkeletonElements();
    SetActiveItems(std::move(items));
}

void ProgressiveScrollView::SetActiveItems(ItemList items) {
    _items = std::move(items);
    RebuildItems();
}

void ProgressiveScrollView::Clear() {
    _activated = 0;
    for (const auto& [item, cell] : std::exchange(_cells, {})) Release(*cell);
    SetActiveItems({});
    ShowSkeleton(true);
}

void ProgressiveScrollView::RebuildItems() {
    Spawn(Layout());
}

void ProgressiveScrollView::ScrollToTop() {
    MoveToTop(ScrollDuration);
}

void ProgressiveScrollView::OnScroll() {
    if (!_activating && IsLastCellInView()) Spawn(FollowScrolling());
    RefillRowsInView();
    DrawOnlyRowsInView();
}

void ProgressiveScrollView::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    if (!_context || geometry.size() == previous.size()) return;
    Arrange();
    // A turn of the device comes as several size changes, so it is enough to look at every other one.
    const bool skipped = std::exchange(_skipNextSizeChange, !_skipNextSizeChange);
    // The flag starts as true, so the first size change after Init is skipped and the second
    // looked at. A skipped one still reaches OnScroll, as a taller view may uncover more rows.
    if (!skipped && IsLandscape() != _wasLandscape && !_items.empty() && isVisible()) {
        RebuildItems();
    } else {
        OnScroll();
    }
}

int ProgressiveScrollView::CellsPerRow() const {
    // Each column counts with its spacing: a width of 600 with cells of 160 and spacing 20 gives
    // 600 / 180, so 3. A view narrower than one column gives 0, which callers must allow for.
    return static_cast<int>(width() / (CellSize.width() + Spacing));
}

bool ProgressiveScrollView::IsLandscape() const {
    const QSize screen = _context->Engine.ScreenSize;
    return screen.width() > screen.height();
}

bool ProgressiveScrollView::IsLastCellInView() const {
    if (_activated == 0 || _activated >= ItemCount() || CellsPerRow() == 0) return false;
    // With 15 cells activated, 3 per row and rows of 200, the last row is 4 and starts at 800; a
    // view 640 high reaches it from a scroll position of 160.
    const int lastRow = (_activated - 1) / CellsPerRow();
    return lastRow * RowHeight() <= ScrollPosition() + height();
}

BrowserElement* ProgressiveScrollView::CellAt(int index) const {
    const auto found = _cells.find(_items[index].get());
    return found == _cells.end() ? nullptr : found->second;
}

qreal ProgressiveScrollView::DistanceFromView(const QQuickItem& cell) const {
    const qreal belowTop = cell.y() - ScrollPosition();
    // With rows of 200 and a view 640 high scrolled to 500, a cell at 200 ends 100 above the view,
    // and one at 1200 starts 60 below it.
    return std::max({0.0, -RowHeight() - belowTop, belowTop - height()});
}

void ProgressiveScrollView::MoveToTop(float duration) {
    QMetaObject::invokeMethod(ScrollView, "cancelFlick");
    Animate(*ScrollView, "contentY", 0.0, {duration, QEasingCurve::OutQuad});
}

Task<> ProgressiveScrollView::Layout() {
    const QPointer self(this);
    const std::uint64_t layout = ++_layout;
    _activating = true;
    _wasLandscape = IsLandscape();
    // Zero before the move to the top, so a scroll event it causes has nothing to refill.
    _activated = 0;
    MoveToTop(0);
    Arrange();

    const int perRow = CellsPerRow();
    // A view 640 high with rows of 200 has 3 full rows, and 2 ahead make 5: 15 cells at 3 per row,
    // or fewer if the list is shorter.
    const int batch = std::min(perRow * (static_cast<int>(height() / RowHeight()) + RowsAhead), ItemCount());
    // Cells that stay move to their new places at once, so that typing a search never makes them blink.
    const auto first = std::span(_items).first(batch);
    for (const auto& [item, cell] : _cells) {
        if (!cell->IsShown()) continue;
        const auto place = std::ranges::find(first, item, &ItemPtr::get);
        place == first.end() ? cell->Hide() : Place(*cell, static_cast<int>(place - first.begin()));
    }

    while (_activated < batch) {
        Activate(std::min(perRow, batch - _activated));
        co_await _context->Engine.GetClock().EndOfFrame();
        // A newer layout owns _activating by now, so this one leaves without clearing it.
        if (!self || layout != _layout) co_return;
    }
    _activating = false;
    // Scrolling during the layout started no FollowScrolling, so the need for it is checked here.
    OnScroll();
}

Task<> ProgressiveScrollView::FollowScrolling() {
    const QPointer self(this);
    const std::uint64_t layout = _layout;
    _activating = true;
    // Loops because a long jump can leave the new last row still in view.
    while (IsLastCellInView()) {
        Activate(std::min(RowsAhead * CellsPerRow(), ItemCount() - _activated));
        co_await _context->Engine.GetClock().EndOfFrame();
        if (!self || layout != _layout) co_return;
    }
    _activating = false;
}

void ProgressiveScrollView::Activate(int count) {
    for (int i = 0; i < count; ++i) ShowCell(_activated++);
}

void ProgressiveScrollView::ShowCell(int index) {
    BrowserElement* cell = CellAt(index);
    if (!cell) {
        if (_cells.size() >= MaxCells) ReleaseFarthestCell();
        cell = &_pool->Rent<BrowserElement>(*_cellTemplate);
        _cells.emplace(_items[index].get(), cell);
        UIObjectPool::SetToParentAndCleanup(*cell, *ContentParent, false);
        cell->Init(_items[index], _hooks, _context->Http);
    }
    // Screen readers and the Tab key go by the order of the children.
    if (const BrowserElement* previous = index > 0 ? CellAt(index - 1) : nullptr) cell->stackAfter(previous);
    Place(*cell, index);
    cell->Show();
}

void ProgressiveScrollView::ReleaseFarthestCell() {
    const auto distance = [this](const auto& entry) {
        // Hidden cells count as farthest, so they are given up before the shown ones.
        return entry.second->IsShown() ? DistanceFromView(*entry.second) : std::numeric_limits<qreal>::infinity();
    };
    const auto farthest = std::ranges::max_element(_cells, {}, distance);
    // When all cells are in view none is released, and the map grows past MaxCells.
    if (distance(*farthest) > 0) Release(*_cells.extract(farthest).mapped());
}

void ProgressiveScrollView::Release(BrowserElement& cell) const {
    cell.Deinit();
    _pool->Return(*_cellTemplate, cell);
}

void ProgressiveScrollView::RefillRowsInView() {
    if (_activated == 0) return;
    const auto rowAt = [this](qreal y) { return static_cast<int>(std::max(y, 0.0) / RowHeight()); };
    // Scrolled to 500 with rows of 200, a height of 640 and 3 per row, rows 2 to 5 are in view:
    // indices 6 to 17, cut off at _activated.
    const int end = std::min((rowAt(ScrollPosition() + height()) + 1) * CellsPerRow(), _activated);
    for (int index = rowAt(ScrollPosition()) * CellsPerRow(); index < end; ++index) ShowCell(index);
}

void ProgressiveScrollView::Arrange() {
    const int perRow = CellsPerRow();
    if (perRow == 0) return;
    for (int i = 0; i < std::ssize(_skeleton); ++i) Place(*_skeleton[i], i);
    for (int i = 0; i < _activated; ++i) {
        if (BrowserElement* cell = CellAt(i)) Place(*cell, i);
    }
    // Rounds up: 14 items at 3 per row take 5 rows.
    const int rows = (ItemCount() + perRow - 1) / perRow;
    ContentParent->setHeight(rows * RowHeight());
    DrawOnlyRowsInView();
}

void ProgressiveScrollView::Place(QQuickItem& cell, int index) const {
    const int perRow = std::max(CellsPerRow(), 1);
    const int row = index / perRow;
    const qreal columnWidth = CellSize.width() + Spacing;
    // The last column needs no spacing after it, hence the one added back: a width of 600 with 3
    // columns of 180 leaves (600 - 540 + 20) / 2 = 40 on each side.
    const qreal left = (width() - perRow * columnWidth + Spacing) / 2;
    cell.setSize(CellSize);
    cell.setPosition(QPointF(left + (index % perRow) * columnWidth, row * RowHeight()).toPoint());
    cell.setOpacity(1);
}

void ProgressiveScrollView::DrawOnlyRowsInView() {
    // Transparent, not hidden: the renderer skips such a cell, yet it keeps its running download.
    for (const auto& [item, cell] : _cells) cell->setOpacity(DistanceFromView(*cell) > 0 ? 0 : 1);
}

void ProgressiveScrollView::ShowSkeleton(bool shown) {
    for (QQuickItem* placeholder : _skeleton) placeholder->setVisible(shown);
}

}  // namespace kavrel
