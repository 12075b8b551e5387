/*
 * Publishes an event when a toggle is switched on, and sets both toggles from each event that
 * arrives; a flag keeps the second path from triggering the first.
 */
#include "core/views/ModeSwitchUI.h"

#include <QScopedValueRollback>

#include "platform/Log.h"

namespace kavrel {

void ModeSwitchUI::Init(IEventHub& eventBus) {
    _eventBus = &eventBus;
    _subscriptions.Add(eventBus, this, &ModeSwitchUI::OnModeSwitch);
    if (HideOnStart) Hide();
}

void ModeSwitchUI::OnToggled(ARToggleMode side, bool isOn) {
    // The toggles take their first states while the screen is made, before `Init`.
    if (!isOn || _suppressEvents || !_eventBus) return;
    Log::Guarded([&] { _eventBus->Publish(ARModeSwitchEvent(this, side)); });
}

void ModeSwitchUI::OnModeSwitch(const ARModeSwitchEvent& message) {
    // Writing `checked` can lead back into `OnToggled`, which would publish again in the middle of
    // this handler.
    const QScopedValueRollback suppress(_suppressEvents, true);
    LeftToggle->setProperty("checked", message.Content == ARToggleMode::Left);
    RightToggle->setProperty("checked", message.Content == ARToggleMode::Right);
    Show();
}

}  // namespace kavrel
