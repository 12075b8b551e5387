#pragma once

#include <QPointer>

#include "engine/ui/ColorBlock.h"
#include "engine/ui/ControlListener.h"

namespace kavrel {

/// Gives a control's main graphic (any object with a `color`) the colour of the control's state.
class Selectable : public ControlListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* targetGraphic READ TargetGraphic WRITE SetTargetGraphic NOTIFY targetGraphicChanged)
    Q_PROPERTY(kavrel::ColorBlock colors READ Colors WRITE SetColors NOTIFY colorsChanged)

public:
    using ControlListener::ControlListener;

    QObject* TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(QObject* graphic);

    const ColorBlock& Colors() const { return _colors; }
    /// The graphic takes its new colour at once.
    void SetColors(const ColorBlock& colors);

signals:
    void targetGraphicChanged();
    void colorsChanged();

protected:
    void OnCreated() override;
    void OnEnabled() override { Transition(0); }
    void OnControlEvent(Event) override { Transition(_colors.FadeDuration); }

private:
    ColorBlock::State CurrentState() const;
    void Transition(float duration);

    QPointer<QObject> _targetGraphic;
    ColorBlock _colors;
};

}  // namespace kavrel
