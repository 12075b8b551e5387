#pragma once

#include <QQmlListProperty>

#include "engine/ui/ControlListener.h"
#include "shell/widgets/TargetGraphicGroup.h"

namespace kavrel {

/// Lets further graphics of a control, such as its label and icon, follow the pointer with colours of their own.
class SelectableGraphicExtension : public ControlListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<kavrel::TargetGraphicGroup> targetGraphicGroups READ Groups)
    Q_CLASSINFO("DefaultProperty", "targetGraphicGroups")

public:
    using ControlListener::ControlListener;

    const QList<TargetGraphicGroup*>& TargetGraphicGroups() const { return _groups; }
    /// The graphics take their new colours at once.
    void SetTargetGraphicGroups(const QList<TargetGraphicGroup*>& groups);

    Q_INVOKABLE void CrossFadeToNormalColor(bool instant) { CrossFade(&ColorBlock::NormalColor, instant); }

private:
    QQmlListProperty<TargetGraphicGroup> Groups() { return {this, &_groups}; }

    void OnEnabled() override { CrossFadeToNormalColor(true); }
    void OnControlEvent(Event event) override;
    void CrossFade(ColorBlock::State state, bool instant = false);

    QList<TargetGraphicGroup*> _groups;
    ColorBlock::State _state = &ColorBlock::NormalColor;
};

}  // namespace kavrel
