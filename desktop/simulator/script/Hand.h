#pragma once

#include <QEvent>
#include <QPointF>
#include <QQuickWindow>

#include "platform/Clock.h"
#include "platform/Task.h"

namespace kavrel::simulator {

/// Sends the window the pointer and key events that a person would. Positions are window pixels.
class Hand {
public:
    Hand(QQuickWindow& window, Clock& clock) : _window(window), _clock(clock) {}

    Task<> Tap(QPointF position);
    /// A brisk, even drag: a swipe when it is long enough.
    Task<> Drag(QPointF from, QPointF by);
    Task<> Press(Qt::Key key);
    void Type(const QString& text);

private:
    void SendMouse(QEvent::Type type, QPointF position);
    void SendKey(QEvent::Type type, int key, const QString& text = {});

    QQuickWindow& _window;
    Clock& _clock;
    /// A gesture keeps its own pace, so that a slow frame does not turn a tap into a long press.
    std::chrono::milliseconds _time{};
};

}  // namespace kavrel::simulator
