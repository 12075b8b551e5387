/*
 * Builds Qt mouse and key events and sends them to the window synchronously, with coroutines that
 * wait for frames between the parts of a gesture. Mouse events are stamped from a private
 * millisecond counter that moves by fixed steps, however long the frames take.
 */
#include "simulator/script/Hand.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kavrel::simulator {

using namespace std::chrono_literals;

Task<> Hand::Tap(QPointF position) {
    // With the 25 ms that SendMouse adds, the press comes 1025 ms after the previous mouse event,
    // too late to make a double click at Qt's default interval.
    _time += 1s;
    SendMouse(QEvent::MouseButtonPress, position);
    SendMouse(QEvent::MouseButtonRelease, position);
    // The engine hands out the release a frame after the press.
    co_await _clock.NextFrame();
}

Task<> Hand::Drag(QPointF from, QPointF by) {
    constexpr int Steps = 10;
    _time += 1s;
    SendMouse(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= Steps; ++step) {
        co_await _clock.NextFrame();
        // The last move already reaches the end, so the release adds no distance: 200 pixels take
        // ten moves of 20, stamped 25 ms apart.
        SendMouse(QEvent::MouseMove, from + by * step / Steps);
    }
    co_await _clock.NextFrame();
    SendMouse(QEvent::MouseButtonRelease, from + by);
}

Task<> Hand::Press(Qt::Key key) {
    SendKey(QEvent::KeyPress, key);
    co_await _clock.NextFrame();
    SendKey(QEvent::KeyRelease, key);
}

void Hand::Type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Qt's key codes for letters are those of the capitals, while the text keeps its case:
            // "a" goes out as Key_A with "a".
            SendKey(type, static_cast<int>(QChar::toUpper(character)), QString::fromUcs4(&character, 1));
        }
    }
}

void Hand::SendMouse(QEvent::Type type, QPointF position) {
    QMouseEvent event(type, position, position, _window.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    _time += 25ms;
    event.setTimestamp(static_cast<quint64>(_time.count()));
    QCoreApplication::sendEvent(&_window, &event);
}

void Hand::SendKey(QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&_window, &event);
}

}  // namespace kavrel::simulator
