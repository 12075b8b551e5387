/*
 * Turns the window's key and mouse events into movement of the phone. An event filter on the
 * window notes which keys are held and turns the phone as the mouse moves. Walking waits for
 * Advance, which applies the held keys over the time given, along the phone's yaw at that moment.
 */
#include "simulator/window/Walker.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace kavrel::simulator {
namespace {

constexpr float MetresPerSecond = 1.1F;
constexpr float DegreesPerPixel = 0.18F;

}  // namespace

Walker::Walker(QQuickWindow& window, const Room& room, Phone& phone) : _window(window), _room(room), _phone(phone) {
    _window.installEventFilter(this);
}

void Walker::Advance(float seconds) {
    const auto axis = [this](Qt::Key more, Qt::Key less) {
        return static_cast<float>(_heldKeys.count(more)) - static_cast<float>(_heldKeys.count(less));
    };
    const Vec3 direction{axis(Qt::Key_D, Qt::Key_A), axis(Qt::Key_E, Qt::Key_Q), axis(Qt::Key_W, Qt::Key_S)};
    // Opposite keys cancel to zero too, and normalizing a zero vector would put NaN into the
    // position.
    if (direction == Vec3(0)) return;
    // Normalized, so a diagonal is no faster: W and D held for 0.5 s move 0.55 m, not 0.78.
    const Vec3 step = YawRotation(_phone.Yaw) * glm::normalize(direction) * MetresPerSecond * seconds;
    _phone.Position = _room.KeepInside(_phone.Position + step);
}

bool Walker::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = static_cast<QKeyEvent&>(*event);
            if (key.isAutoRepeat()) return false;
            if (event->type() == QEvent::KeyPress && !IsTyping()) {
                _heldKeys.insert(key.key());
            } else {
                // Releases count while typing too, or a key pressed before a text field took the
                // focus would stay held.
                _heldKeys.erase(key.key());
            }
            return false;
        }
        case QEvent::FocusOut:
            // Releases that follow go to another window, so the keys would otherwise stay held.
            _heldKeys.clear();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return FilterMouse(static_cast<QMouseEvent&>(*event));
        default:
            return false;
    }
}

bool Walker::FilterMouse(const QMouseEvent& event) {
    // A move event carries no button of its own, so a drag passes on to the code below.
    if (event.button() == Qt::RightButton) {
        _lookingFrom = event.isBeginEvent() ? std::optional(event.position()) : std::nullopt;
        return true;
    }
    if (!_lookingFrom || event.type() != QEvent::MouseMove) return false;
    const QPointF turn = (event.position() - *_lookingFrom) * DegreesPerPixel;
    _phone.Turn(static_cast<float>(turn.x()), static_cast<float>(turn.y()));
    _lookingFrom = event.position();
    return true;
}

bool Walker::IsTyping() const {
    const QQuickItem* focused = _window.activeFocusItem();
    return focused && focused->isVisible() && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

}  // namespace kavrel::simulator
