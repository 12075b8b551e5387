#include "engine/ui/UiRoot.h"

#include <QQmlComponent>

namespace kavrel {

UiRoot::UiRoot(QQmlEngine& qml, QQuickItem& display) : _qml(qml), _display(display) {
    _qml.addImportPath("qrc:/qt/qml");
}

std::unique_ptr<QObject> UiRoot::CreateObject(const QString& uri, const QString& type) const {
    QQmlComponent component(&_qml, QUrl("qrc:/qt/qml/" + QString(uri).replace('.', '/') + "/" + type + ".qml"));
    if (component.isError()) throw InvalidOperationError(component.errorString().trimmed());
    // Sized before its bindings first run, so that layouts are made once and for the right orientation.
    std::unique_ptr<QObject> object(component.beginCreate(_qml.rootContext()));
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) item->setSize(_display.size());
    if (object) component.completeCreate();
    if (!object || component.isError()) throw InvalidOperationError(component.errorString().trimmed());
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    return object;
}

void UiRoot::Attach(QQuickItem& screen, int order) const {
    const auto fit = [&screen, &display = _display] { screen.setSize(display.size()); };
    QObject::connect(&_display, &QQuickItem::widthChanged, &screen, fit);
    QObject::connect(&_display, &QQuickItem::heightChanged, &screen, fit);
    fit();
    screen.setZ(order);
    // Entering the window hidden lets the panels be shown afterwards, when the whole tree is in place.
    const bool visible = screen.isVisible();
    screen.setVisible(false);
    screen.setParentItem(&_display);
    screen.setVisible(visible);
}

void UiRoot::Detach(QQuickItem& screen) {
    screen.setVisible(false);
    screen.setParentItem(nullptr);
}

}  // namespace kavrel
