/*
 * Loads the desktop window from QML and ties it to the simulated phone. The phone's system, the
 * picture tray and the screen size go in as initial properties; from then on the size flows back,
 * from the screen item to the phone's body.
 */
#include "simulator/window/SimulatorWindow.h"

#include <QQmlComponent>

#include "platform/Errors.h"

namespace kavrel::simulator {
namespace {

QQuickWindow* CreateWindow(QQmlEngine& qml, SimulatedPhone& phone, PictureTray& pictures) {
    qml.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&qml, QUrl("qrc:/qt/qml/Kavrel/Simulator/DesktopWindow.qml"));
    if (component.isError()) throw InvalidOperationError(component.errorString().trimmed());
    QObject* window = component.createWithInitialProperties({{"system", QVariant::fromValue(&phone.System)},
                                                             {"pictures", QVariant::fromValue(&pictures)},
                                                             {"screenSize", QSizeF(phone.Body.ScreenSize)}});
    // Creation can fail even after the component has loaded, so errors are checked a second time.
    if (!window) throw InvalidOperationError(component.errorString().trimmed());
    return qobject_cast<QQuickWindow*>(window);
}

}  // namespace

SimulatorWindow::SimulatorWindow(SimulatedPhone& phone)
    : _pictures(phone.World, phone.Body),
      _window(CreateWindow(_qml, phone, _pictures)),
      _phoneScreen(_window->findChild<QQuickItem*>("phoneScreen")),
      _walker(*_window, phone.World, phone.Body) {
    // Either signal copies the whole size. The item is also the connections' context, so they end
    // with it.
    const auto follow = [this, &phone] { phone.Body.ScreenSize = _phoneScreen->size().toSize(); };
    QObject::connect(_phoneScreen, &QQuickItem::widthChanged, _phoneScreen, follow);
    QObject::connect(_phoneScreen, &QQuickItem::heightChanged, _phoneScreen, follow);
}

}  // namespace kavrel::simulator
