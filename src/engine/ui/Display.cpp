/*
 * Filters the window's events to feed the engine's input, while the items still get theirs. A
 * press is delivered to the window from within the filter, so that `mousePressEvent` can tell
 * whether it fell through before it is posted. Moves and releases are posted only after a press
 * that began inside this item.
 */
#include "engine/ui/Display.h"

#include <algorithm>

#include <QKeyEvent>
#include <QQuickWindow>

namespace kavrel {

namespace {

/// Qt lets a press fall through a disabled control, but whoever aims at one does not mean the scene behind it.
bool HasDisabledControlAt(const QQuickItem& item, QPointF scenePosition) {
    const bool inside = item.contains(item.mapFromScene(scenePosition));
    // A child may reach outside its parent, so a point outside ends the search only where the item
    // clips.
    if (!item.isVisible() || (item.clip() && !inside)) return false;
    if (inside && !item.isEnabled() && item.inherits("QQuickControl")) return true;
    return std::ranges::any_of(item.childItems(), [scenePosition](const QQuickItem* child) {
        return HasDisabledControlAt(*child, scenePosition);
    });
}

}  // namespace

Display::Display(Engine& engine, QQuickItem& parent) : _engine(engine) {
    setParentItem(&parent);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    const auto fit = [this, &parent] { setSize(parent.size()); };
    connect(&parent, &QQuickItem::widthChanged, this, fit);
    connect(&parent, &QQuickItem::heightChanged, this, fit);
    fit();
    window()->installEventFilter(this);
}

bool Display::eventFilter(QObject* /*watched*/, QEvent* event) {
    using enum PointerEvent::Phase;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto& mouse = static_cast<QMouseEvent&>(*event);
            return mouse.button() == Qt::LeftButton && FilterPointer(mouse, mouse.isBeginEvent() ? Pressed : Released);
        }
        case QEvent::TouchBegin:
            return FilterPointer(static_cast<QPointerEvent&>(*event), Pressed);
        case QEvent::TouchEnd:
            return FilterPointer(static_cast<QPointerEvent&>(*event), Released);
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            return FilterPointer(static_cast<QPointerEvent&>(*event), Moved);
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = static_cast<QKeyEvent&>(*event);
            // Auto-repeat is left out, so a held key posts one press and one release. The key
            // still goes on to the window.
            if ((key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat()) {
                _engine.GetInput().PostEscape(event->type() == QEvent::KeyPress);
            }
            return false;
        }
        default:
            return false;
    }
}

bool Display::FilterPointer(QPointerEvent& event, PointerEvent::Phase phase) {
    // While `_press` is set, the window is delivering that press, and pointer events that come
    // through here meanwhile are not posted.
    if (_press || event.points().isEmpty()) return false;
    const QPointF local = mapFromScene(event.points().first().scenePosition());
    // The engine's y runs up from the bottom: at a height of 800, a local y of 100 becomes 700.
    const PointerEvent pointer{phase, {local.x(), height() - local.y()}, std::chrono::milliseconds(event.timestamp())};

    if (phase != PointerEvent::Phase::Pressed) {
        if (_pointerIsDown) _engine.GetInput().Post(pointer);
        if (phase == PointerEvent::Phase::Released) _pointerIsDown = false;
        return false;
    }
    if (!contains(local)) return false;

    // Only after the window has delivered the press is it known whether it fell through to this item.
    _pointerIsDown = true;
    _press = pointer;
    // Taken as on the UI until `mousePressEvent` says otherwise; if a child accepts the press,
    // that handler does not run.
    _press->OverUi = true;
    // A direct call to `event` does not pass through event filters, so this does not come back
    // here. Returning true below then keeps the window from getting the press twice.
    static_cast<QObject*>(window())->event(&event);
    _engine.GetInput().Post(*std::exchange(_press, std::nullopt));
    return true;
}

void Display::mousePressEvent(QMouseEvent* event) {
    if (_press) _press->OverUi = HasDisabledControlAt(*this, event->scenePosition());
}

void Display::geometryChange(const QRectF& geometry, const QRectF& previous) {
    // First, since the screens are resized from within the base call and may ask for it.
    if (!geometry.isEmpty()) _engine.ScreenSize = geometry.size().toSize();
    QQuickItem::geometryChange(geometry, previous);
}

}  // namespace kavrel
