/*
 * Hides the screen while something else needs the whole view, and brings it back through a
 * callback handed to the scan panel or the catalogue, or through the events that end a download.
 * `Init` must run before the rest, which relies on its engine and hub.
 */
#include "modes/shared/ui/ModeScreen.h"

#include <utility>

#include "catalogue/items/ItemMessages.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "core/SceneNames.h"
#include "core/ar/ARThermalControlManagement.h"
#include "core/events/messages/Messages.h"
#include "core/views/QRScanUIBase.h"
#include "engine/Engine.h"
#include "modes/shared/ui/WhenDrawn.h"
#include "platform/Log.h"

namespace kavrel {

void ModeScreen::Init(Engine& engine, IEventHub& eventBus) {
    _engine = &engine;
    _eventBus = &eventBus;
}

void ModeScreen::OnHomeButtonClick() {
    Log::Guarded([this] { _engine->LoadScene(SceneNames::MainMenu); });
}

void ModeScreen::HideDuringDownloads(std::function<void()> onEnded) {
    // Calling an empty `std::function` would throw, so a plain `Show` stands in for it.
    if (!onEnded) onEnded = [this] { Show(); };
    SubscribeToDownloadEnd(_downloadSubscriptions, *_eventBus, _engine->GetClock(), onEnded);
    _downloadSubscriptions.Add<ExternalQrCodeDataReceivedEvent>(*_eventBus, [this] { Hide(); });
}

void ModeScreen::OpenScanPanel(QRScanUIBase& scanPanel) {
    Hide();
    scanPanel.Enable([this] { Show(); });
}

void ModeScreen::OpenCatalogue(ItemDirectoryBrowser& browser, ARThermalControlManagement& thermalControl,
                               AfterPick afterPick) {
    // The end of a download can bring the screen back under the open catalogue. Resting twice would never wake.
    if (browser.IsShown()) return;
    Hide();
    // The exit callback below is the counterpart that wakes the session again.
    thermalControl.SetMinimalResourceConsumptionState();
    const auto onItemSelected = [this, &browser, afterPick](ItemPtr item) {
        browser.Hide();
        // The end of a download may have shown the screen meanwhile, so it is hidden again before
        // listeners hear of the pick.
        if (afterPick == AfterPick::StayHidden) Hide();
        _eventBus->Publish(NewBrowserItemSelectedEvent(this, std::move(item)));
    };
    browser.Enable(onItemSelected, [this, &thermalControl] {
        Show();
        thermalControl.SetNormalResourceConsumptionState();
    });
}

void ModeScreen::OnShown() {
    // The flag is read only here, so a change made while the screen is visible counts from the
    // next showing.
    if (EscapeLeadsHome) _escapePressed = _engine->GetInput().EscapePressed.Connect([this] { OnHomeButtonClick(); });
}

void ModeScreen::OnHidden() {
    _escapePressed.Disconnect();
}

}  // namespace kavrel
