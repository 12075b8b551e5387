#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "engine/Input.h"
#include "engine/ui/Panel.h"
#include "platform/Clock.h"

namespace kavrel {

/// Base of the panels that turn a texture or an object with the roller drum. It publishes `RotationModeStateChanged`
/// and `RotationValueChangedEvent`, and closes on Escape and when a download ends. `Hide` closes it without a word.
/// RotationSheet.qml gives it its looks.
class RotationPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `name` is that of the derived class, for the log.
    explicit RotationPanel(QQuickItem* parent = nullptr, QString name = "RotationPanel");

    void Init(IEventHub& eventBus, Input& input, Clock& clock);

    /// Shows the panel; `onExit` runs once, when it closes.
    void Enable(std::function<void()> onExit);

    Q_INVOKABLE void OnBackButtonClick();
    Q_INVOKABLE void OnDrumValueChanged(float value);

private:
    void OnShown() override;
    void OnHidden() override;

    QString _name;
    IEventHub* _eventBus = nullptr;
    Input* _input = nullptr;
    Clock* _clock = nullptr;
    std::function<void()> _onExit;
    Connection _escapePressed;
    Subscriptions _subscriptions;
};

}  // namespace kavrel
