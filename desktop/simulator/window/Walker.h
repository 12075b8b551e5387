#pragma once

#include <optional>
#include <set>

#include <QPointF>
#include <QQuickWindow>

#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"

namespace kavrel::simulator {

/// Lets a person carry the phone: W, A, S and D walk, Q lowers and E lifts it, the right mouse button looks around.
class Walker : public QObject {
public:
    Walker(QQuickWindow& window, const Room& room, Phone& phone);

    /// Moves the phone for the keys that are held.
    void Advance(float seconds);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FilterMouse(const QMouseEvent& event);
    bool IsTyping() const;

    QQuickWindow& _window;
    const Room& _room;
    Phone& _phone;
    std::set<int> _heldKeys;
    std::optional<QPointF> _lookingFrom;
};

}  // namespace kavrel::simulator
