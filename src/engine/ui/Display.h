#pragma once

#include <optional>

#include <QQuickItem>

#include "engine/Engine.h"

namespace kavrel {

/// The phone's screen as an item: the 3D picture and the screens are its children. It tells the engine its size and
/// feeds the engine's input. A press that none of its children accepts is one on the scene, not on the UI.
class Display : public QQuickItem {
public:
    /// Fills `parent`, which must be in a window already.
    Display(Engine& engine, QQuickItem& parent);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

    bool FilterPointer(QPointerEvent& event, PointerEvent::Phase phase);

    Engine& _engine;
    bool _pointerIsDown = false;
    /// The press that the window is delivering right now.
    std::optional<PointerEvent> _press;
};

}  // namespace kavrel
