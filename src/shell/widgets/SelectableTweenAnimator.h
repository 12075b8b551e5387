#pragma once

#include <QQmlListProperty>

#include "engine/ui/ControlListener.h"
#include "engine/ui/Tween.h"

namespace kavrel {

/// Plays tweens forward when its control is hovered, pressed or selected, and backwards when that ends.
class SelectableTweenAnimator : public ControlListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<kavrel::Tween> highlited READ HighlitedList)
    Q_PROPERTY(QQmlListProperty<kavrel::Tween> pressed READ PressedList)
    Q_PROPERTY(QQmlListProperty<kavrel::Tween> selected READ SelectedList)

public:
    using ControlListener::ControlListener;

    QList<Tween*> Highlited;
    QList<Tween*> Pressed;
    QList<Tween*> Selected;

private:
    QQmlListProperty<Tween> HighlitedList() { return {this, &Highlited}; }
    QQmlListProperty<Tween> PressedList() { return {this, &Pressed}; }
    QQmlListProperty<Tween> SelectedList() { return {this, &Selected}; }

    void OnControlEvent(Event event) override;
};

}  // namespace kavrel
