/*
 * Fits pictures into their items and makes items from QML templates.
 */
#include "core/views/UIExtensions.h"

#include <cmath>
#include <memory>

#include <QQmlEngine>

namespace kavrel {

QSizeF UIExtensions::SizeToParent(RawImage& image, float padding) {
    QSizeF size(0, 0);
    if (!image.Texture().isNull()) {
        // The present size is the bound, so with padding a second call shrinks the image further.
        // A 200 x 100 item with padding 0.1 gives 180 x 90, and a square texture then becomes 90 x
        // 90.
        QSizeF bounds = image.size() * (1 - padding);
        if (std::abs(std::lrint(image.rotation())) % 180 == 90) bounds.transpose();
        size = QSizeF(image.Texture().size()).scaled(bounds, Qt::KeepAspectRatio);
    }
    image.setSize(size);
    return size;
}

QQuickItem& UIExtensions::Instantiate(QQmlComponent& itemTemplate, QObject& owner) {
    std::unique_ptr<QObject> object(itemTemplate.create(itemTemplate.creationContext()));
    if (!qobject_cast<QQuickItem*>(object.get())) {
        throw InvalidOperationError("The template makes no item. " + itemTemplate.errorString().trimmed());
    }
    // Keeps the QML garbage collector from deleting an item that C++ code holds.
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    object->setParent(&owner);
    return *static_cast<QQuickItem*>(object.release());
}

}  // namespace kavrel
