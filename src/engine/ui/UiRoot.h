#pragma once

#include <memory>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

#include "platform/Errors.h"

namespace kavrel {

/// Makes screens from QML and stacks them on the phone's display.
class UiRoot {
public:
    /// `display` is the item that screens fill. It must outlive them.
    UiRoot(QQmlEngine& qml, QQuickItem& display);

    QQmlEngine& Qml() const { return _qml; }
    QQuickItem& Display() const { return _display; }

    /// Makes the QML type `type` of the module `uri`, outside the window. Throws when it does not load or is no `T`.
    template <class T = QQuickItem>
    std::unique_ptr<T> Create(const QString& uri, const QString& type) const {
        std::unique_ptr<QObject> object = CreateObject(uri, type);
        if (!qobject_cast<T*>(object.get())) {
            throw InvalidOperationError(type + " is not a " + T::staticMetaObject.className());
        }
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    /// Puts `screen` on the display, above those of the same or a lower `order`, and keeps it as large as the display.
    void Attach(QQuickItem& screen, int order = 0) const;
    /// Takes `screen` off the display, which hides every panel in it.
    static void Detach(QQuickItem& screen);

private:
    std::unique_ptr<QObject> CreateObject(const QString& uri, const QString& type) const;

    QQmlEngine& _qml;
    QQuickItem& _display;
};

}  // namespace kavrel
