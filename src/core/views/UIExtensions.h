#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QSizeF>

#include "core/views/RawImage.h"
#include "platform/Errors.h"

namespace kavrel::UIExtensions {

/// Shrinks `image` to the largest rectangle of its texture's shape that fits in its present one, less the share
/// `padding`, and returns the new size. Without a texture that is 0 x 0. A quarter turn exchanges the bounds' sides.
QSizeF SizeToParent(RawImage& image, float padding);

/// A new item of that template, outside the window, which `owner` owns. Throws when the template does not load.
QQuickItem& Instantiate(QQmlComponent& itemTemplate, QObject& owner);

/// Throws when the item's template is not of the class that the code expects.
template <class T>
T& As(QQuickItem& item) {
    auto* typed = qobject_cast<T*>(&item);
    if (!typed) throw InvalidOperationError(QString("The template is not a ") + T::staticMetaObject.className());
    return *typed;
}

/// A new item of that template, as the last child of `parent`, which owns it.
template <class T = QQuickItem>
T& InstantiateUnder(QQmlComponent& itemTemplate, QQuickItem& parent) {
    T& item = As<T>(Instantiate(itemTemplate, parent));
    item.setParentItem(&parent);
    return item;
}

}  // namespace kavrel::UIExtensions
