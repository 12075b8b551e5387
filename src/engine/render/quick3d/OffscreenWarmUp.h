#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QByteArray>

class QQmlEngine;
class QQuickItem;

namespace kavrel::render {

/// The common variants that one helper process draws, by their numbers: their places in `CommonVariants()`, as the
/// helpers speak of them.
using WarmUpShare = std::vector<std::size_t>;

/// The common variants shared out among at most `most` helpers that draw at once, each on a core of its own, so that
/// the slowest decides how long they take. The cheap programs make one share, and each costly program, with one
/// blending and one way of reading maps, another, on both sides, since culling is not part of the driver's program.
/// Where there are more such shares than helpers, they are dealt out in turn.
std::vector<WarmUpShare> WarmUpShares(std::size_t most);

/// Changes whenever the common variants or their shaders do.
QByteArray CommonVariantsKey();

/// What a helper's drawing of a share does besides drawing, as it goes.
struct WarmUpShareDrawing {
    /// Draws the window; called whenever it must be drawn.
    std::function<void()> Draw;
    /// Told of each common variant of the share once it has been drawn.
    std::function<void(std::size_t)> Drawn = [](std::size_t) {};
    /// Asked once a frame for the common variants of the share that the app waits for now, which are drawn first.
    std::function<std::vector<std::size_t>()> Wanted = [] { return std::vector<std::size_t>(); };
};

/// The renderer's side of a helper process: draws that share of the common variants in `content`, the sized item of a
/// window that shows nowhere. Returns whether all were drawn.
///
/// `smoothEdges` must be as in the app: with effects, a view draws its scene into a target of another kind, and the
/// driver makes other programs for that.
bool DrawWarmUpOffscreen(QQmlEngine& qml, QQuickItem& content, const WarmUpShare& share, bool smoothEdges,
                         const WarmUpShareDrawing& drawing);

}  // namespace kavrel::render
