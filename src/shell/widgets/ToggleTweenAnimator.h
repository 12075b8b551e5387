#pragma once

#include <QQmlListProperty>

#include "engine/ui/ItemExtension.h"
#include "engine/ui/Tween.h"

namespace kavrel {

/// Plays tweens forward when its toggle (any item with `checked`) is switched on, and backwards when it is switched
/// off.
class ToggleTweenAnimator : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<kavrel::Tween> toggleChanged READ ToggleChangedList)
    Q_CLASSINFO("DefaultProperty", "toggleChanged")

public:
    using ItemExtension::ItemExtension;

    QList<Tween*> ToggleChanged;

private slots:
    void OnToggleChanged();

private:
    QQmlListProperty<Tween> ToggleChangedList() { return {this, &ToggleChanged}; }

    void OnCreated() override;
};

}  // namespace kavrel
