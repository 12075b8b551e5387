/*
 * Keeps a convex hull whose corners are whole grid nodes. The constructor and Absorb pass their
 * nodes to Enclose, which rebuilds the outline and its bounds; the queries read just these. Areas
 * and bends of nodes are integers and compare exactly, and ToOffset turns nodes back into metres.
 */
#include "simulator/tracking/SeenArea.h"

#include <algorithm>
#include <tuple>

namespace kavrel::simulator {
namespace {

constexpr float CellSize = 0.1F;
constexpr int BridgedCells = 2;

/// Positive when the way from `a` over `b` to `c` bends clockwise.
template <typename Point>
auto Bend(Point a, Point b, Point c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

}  // namespace

// Rounding the count stretches the cells to fit: 2.34 m gives 23 cells of about 10.2 cm. An offset
// of 0.5 m there becomes node 16, which ToOffset returns as about 0.46 m.
SeenArea::SeenArea(Vec2 surfaceSize, std::span<const Vec2> points)
    : _surfaceSize(surfaceSize), _cells(glm::round(surfaceSize / CellSize)) {
    std::vector<Node> nodes(points.size());
    std::ranges::transform(points, nodes.begin(),
                           [&](Vec2 point) { return Node(glm::round((point / _surfaceSize + 0.5F) * Vec2(_cells))); });
    Enclose(std::move(nodes));
}

bool SeenArea::Absorb(const SeenArea& other) {
    const int before = HalfCells();
    std::vector<Node> nodes = _outline;
    nodes.insert(nodes.end(), other._outline.begin(), other._outline.end());
    Enclose(std::move(nodes));
    return HalfCells() > before;
}

bool SeenArea::Adjoins(const SeenArea& other) const {
    // Negative where the bounding boxes overlap. Spans 0 to 5 and 7 to 9 leave a gap of 2 and
    // adjoin; starting at 8, the second would not.
    const Node gap = glm::max(_min, other._min) - glm::min(_max, other._max);
    return !_outline.empty() && !other._outline.empty() && std::max(gap.x, gap.y) <= BridgedCells;
}

float SeenArea::SquareMetres() const {
    const Vec2 cell = _surfaceSize / Vec2(_cells);
    return static_cast<float>(HalfCells()) * cell.x * cell.y / 2;
}

bool SeenArea::IsWhole() const {
    return HalfCells() == 2 * _cells.x * _cells.y;
}

bool SeenArea::Contains(Vec2 offset) const {
    // A ray aimed at the very edge must not miss by a rounding error.
    constexpr float Slack = 1e-4F;
    // The corners run clockwise, so a point inside lies on the positive side of each edge.
    for (std::size_t i = 0; i < _outline.size(); ++i) {
        if (Bend(ToOffset(_outline[i]), ToOffset(_outline[(i + 1) % _outline.size()]), offset) < -Slack) return false;
    }
    return !_outline.empty();
}

std::vector<Vec2> SeenArea::Outline() const {
    std::vector<Vec2> outline(_outline.size());
    std::ranges::transform(_outline, outline.begin(), [this](Node node) { return ToOffset(node); });
    return outline;
}

Vec2 SeenArea::ToOffset(Node node) const {
    return (Vec2(node) / Vec2(_cells) - 0.5F) * _surfaceSize;
}

void SeenArea::Enclose(std::vector<Node> nodes) {
    _outline.clear();
    if (nodes.size() < 3) return;
    // The upper half of the hull from left to right, then the lower half back.
    std::ranges::sort(nodes, {}, [](Node node) { return std::tuple(node.x, node.y); });
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = _outline.size();
        for (const Node node : nodes) {
            // Dropping bends of 0 also removes duplicates and nodes in the middle of an edge.
            // `start` keeps the second half from eating into the first.
            while (_outline.size() >= start + 2 && Bend(_outline.end()[-2], _outline.back(), node) <= 0) {
                _outline.pop_back();
            }
            _outline.push_back(node);
        }
        // The last node of one half is the first of the next, so it would appear twice.
        _outline.pop_back();
        std::ranges::reverse(nodes);
    }
    _min = _max = _outline.front();
    for (const Node node : _outline) {
        _min = glm::min(_min, node);
        _max = glm::max(_max, node);
    }
}

int SeenArea::HalfCells() const {
    int sum = 0;
    // A fan of triangles from the first corner, each counted at twice its area: one cell gives 1 +
    // 1 = 2.
    for (std::size_t i = 2; i < _outline.size(); ++i) sum += Bend(_outline[0], _outline[i - 1], _outline[i]);
    return sum;
}

}  // namespace kavrel::simulator
