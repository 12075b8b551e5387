#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "engine/ui/ColorBlock.h"

namespace kavrel {

/// A graphic (any object with a `color`) and its colours for the states of a control.
class TargetGraphicGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* targetGraphic MEMBER TargetGraphic)
    Q_PROPERTY(kavrel::ColorBlock colors MEMBER Colors)

public:
    explicit TargetGraphicGroup(QObject* parent = nullptr) : QObject(parent) {}

    /// Groups are equal when they are for the same graphic.
    bool operator==(const TargetGraphicGroup& other) const { return TargetGraphic == other.TargetGraphic; }

    QObject* TargetGraphic = nullptr;
    ColorBlock Colors;
};

}  // namespace kavrel
