/*
 * Turns the drum's movements into events, and sends the back button, Escape and the end of a
 * download through the same closing path. Its subscriptions and the Escape connection last only
 * while it is shown.
 */
#include "modes/shared/ui/RotationPanel.h"

#include <utility>

#include "modes/shared/ui/WhenDrawn.h"
#include "platform/Log.h"

namespace kavrel {

RotationPanel::RotationPanel(QQuickItem* parent, QString name) : Panel(parent), _name(std::move(name)) {}

void RotationPanel::Init(IEventHub& eventBus, Input& input, Clock& clock) {
    _eventBus = &eventBus;
    _input = &input;
    _clock = &clock;
}

void RotationPanel::Enable(std::function<void()> onExit) {
    // Stored before `Show`, because `OnShown` logs an error if there is no callback.
    _onExit = std::move(onExit);
    Show();
    _eventBus->Publish(RotationModeStateChanged(this, true));
}

void RotationPanel::OnBackButtonClick() {
    Log::Guarded([this] {
        // Emptied before the call, so it cannot run twice, and called before `Hide`, because
        // `OnHidden` drops it.
        if (const auto onExit = std::exchange(_onExit, {})) onExit();
        Hide();
        _eventBus->Publish(RotationModeStateChanged(this, false));
    });
}

void RotationPanel::OnDrumValueChanged(float value) {
    Log::Guarded([&] { _eventBus->Publish(RotationValueChangedEvent(this, value)); });
}

void RotationPanel::OnShown() {
    SubscribeToDownloadEnd(_subscriptions, *_eventBus, *_clock, [this] { OnBackButtonClick(); });
    _escapePressed = _input->EscapePressed.Connect([this] { OnBackButtonClick(); });
    if (!_onExit) Log::Error("Do not enable " + _name + " directly. Use Enable() method.");
}

void RotationPanel::OnHidden() {
    _subscriptions.Clear();
    _escapePressed.Disconnect();
    _onExit = {};
}

}  // namespace kavrel
