#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// A graphic with one colour while its toggle is on and another while it is off.
class AdditionalToggleColorTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetGraphic MEMBER TargetGraphic)
    Q_PROPERTY(QColor selectedColor MEMBER SelectedColor)
    Q_PROPERTY(QColor defaultColor MEMBER DefaultColor)
    Q_PROPERTY(bool toggleObject MEMBER ToggleObject)

public:
    explicit AdditionalToggleColorTarget(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* TargetGraphic = nullptr;
    QColor SelectedColor = Qt::white;
    QColor DefaultColor = Qt::white;
    /// The graphic is also shown only while the toggle is on.
    bool ToggleObject = false;
};

}  // namespace kavrel
