#pragma once

#include <memory>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "simulator/SimulatedPhone.h"
#include "simulator/window/PictureTray.h"
#include "simulator/window/Walker.h"

namespace kavrel::simulator {

/// The desktop window: the phone's screen at its top left, and beside it the strip of things that a phone's user
/// would do with their hands.
class SimulatorWindow {
public:
    explicit SimulatorWindow(SimulatedPhone& phone);

    QQuickWindow& Window() const { return *_window; }
    /// The place of the app. It is as large as the phone's screen, and follows when the phone is turned.
    QQuickItem& PhoneScreen() const { return *_phoneScreen; }
    PictureTray& Pictures() { return _pictures; }
    Walker& Legs() { return _walker; }

private:
    PictureTray _pictures;
    QQmlEngine _qml;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _phoneScreen;
    Walker _walker;
};

}  // namespace kavrel::simulator
