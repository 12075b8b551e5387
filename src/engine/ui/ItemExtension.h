#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// Base of the objects that add behaviour to the item in which they are declared, and live as long as it does:
///
///     Rectangle { GraphicColorSchemaApplier { color: "accent" } }
class ItemExtension : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit ItemExtension(QObject* parent = nullptr) : QObject(parent) {}

    /// The extended item; null before the extension is complete, or when it was declared outside an item.
    QQuickItem* Item() const { return _item; }

protected:
    /// Runs once, when the item and all its extensions have their properties. An exception is logged.
    virtual void OnCreated() {}
    /// Runs after `OnCreated`, and whenever the item becomes visible again.
    virtual void OnEnabled() {}

    /// Another extension of the same item, or null.
    template <class T>
    T* Sibling() const {
        return _item ? _item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    /// The item itself or the nearest item above it that is a `T`, or null.
    template <class T>
    T* Ancestor() const {
        for (QQuickItem* item = _item; item; item = item->parentItem()) {
            if (auto* found = qobject_cast<T*>(item)) return found;
        }
        return nullptr;
    }

    /// Calls `slot`, written with `SLOT`, whenever that property of the item changes. False if the item has none.
    /// (The classes of Qt Quick's controls are private, so their state can be reached by name only.)
    bool Watch(const char* property, const char* slot);

private:
    void classBegin() override {}
    void componentComplete() override;

    QQuickItem* _item = nullptr;
};

}  // namespace kavrel
