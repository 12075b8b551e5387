#pragma once

#include <QtGlobal>

namespace kavrel::render {

/// What one frame may take in or get ready out of sight, so that no frame grows by much: maps and meshes taken in,
/// lighting maps, maps handed over, kinds warmed up, looks drawn out of sight and the view's own first drawing all draw
/// on it. Everything is costed one way, in bytes handed to the graphics card: a map or a mesh its bytes, a drawing that
/// makes a program or a pipeline its like (`Drawing`, `View`), and a stand-in of the warm-up that and its maps' bytes.
/// The first thing that a frame gets ready fits, however large, unless what the frame took in has used the whole
/// budget, so that nothing waits for ever while small things, such as a label that repaints or a shadow map that
/// follows a moving object, are taken in every frame.
///
/// Its view owns it (`Viewport`), and renews it once a frame, as the frame's getting ready ends.
class FrameBudget {
public:
    /// About two large maps with their mip maps.
    static constexpr qint64 PerFrame = 8 * 1024 * 1024;
    /// What drawing a look once costs, as a pipeline or a program is made: two such a frame, or one beside a map.
    static constexpr qint64 Drawing = PerFrame / 2;
    /// What the view's own first drawing costs, with its effects: a frame of its own.
    static constexpr qint64 View = PerFrame;

    /// Takes `cost` for getting something ready if it fits; returns whether it did. Asked once for each thing.
    bool TrySpend(qint64 cost) {
        if (!Allows(cost)) return false;
        Spend(cost);
        _readied = true;
        return true;
    }
    /// Takes `cost` whether or not it fits: what is taken in must be.
    void Spend(qint64 cost) { _spent += qMax<qint64>(cost, 1); }
    /// A new frame begins.
    void Renew() {
        _spent = 0;
        _readied = false;
    }

private:
    bool Allows(qint64 cost) const { return (!_readied && _spent < PerFrame) || _spent + cost <= PerFrame; }

    qint64 _spent = 0;
    /// Whether this frame gets anything ready yet.
    bool _readied = false;
};

}  // namespace kavrel::render
