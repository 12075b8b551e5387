#pragma once

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "engine/ui/Panel.h"

namespace kavrel {

/// The two toggles that switch a work mode between its views. It publishes `ARModeSwitchEvent`, and mirrors one that
/// comes from elsewhere.
class ModeSwitchUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leftToggle MEMBER LeftToggle REQUIRED)
    Q_PROPERTY(QQuickItem* rightToggle MEMBER RightToggle REQUIRED)
    Q_PROPERTY(bool hideOnStart MEMBER HideOnStart)

public:
    using Panel::Panel;

    void Init(IEventHub& eventBus);

    Q_INVOKABLE void OnLeftButtonClick(bool isOn) { OnToggled(ARToggleMode::Left, isOn); }
    Q_INVOKABLE void OnRightButtonClick(bool isOn) { OnToggled(ARToggleMode::Right, isOn); }

    /// Buttons with a `checked` property.
    QQuickItem* LeftToggle = nullptr;
    QQuickItem* RightToggle = nullptr;
    /// Stays hidden until the first `ARModeSwitchEvent`.
    bool HideOnStart = true;

private:
    void OnToggled(ARToggleMode side, bool isOn);
    void OnModeSwitch(const ARModeSwitchEvent& message);

    IEventHub* _eventBus = nullptr;
    bool _suppressEvents = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel
