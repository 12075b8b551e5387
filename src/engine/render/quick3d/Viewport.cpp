/*
 * Loads the QML view and makes objects from the components it declares, placing each in its scene.
 */
#include "engine/render/quick3d/Viewport.h"

#include <QQmlComponent>

#include "platform/Errors.h"

namespace kavrel::render {

Viewport::Viewport(QQmlEngine& qml, QQuickItem& parent) {
    QQmlComponent component(&qml, QUrl("qrc:/qt/qml/Kavrel/Render/Viewport.qml"));
    _item.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_item) throw InvalidOperationError("The 3D view could not be made: " + component.errorString());
    // Sets only the visual parent; `_item` keeps ownership.
    _item->setParentItem(&parent);
}

std::unique_ptr<QQuick3DObject> Viewport::Create(const char* component) const {
    // The property must hold a component. Its creation context lets the new object see the names
    // around its declaration.
    auto* source = _item->property(component).value<QQmlComponent*>();
    std::unique_ptr<QQuick3DObject> object(qobject_cast<QQuick3DObject*>(source->create(source->creationContext())));
    Adopt(*object);
    return object;
}

void Viewport::Adopt(QQuick3DObject& object) const {
    object.setParentItem(qobject_cast<QQuick3DObject*>(_item->property("scene").value<QObject*>()));
}

}  // namespace kavrel::render
