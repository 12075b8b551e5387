#include "modes/shared/ui/ModeScreen.h"

#include "core/SceneNames.h"
#include "core/events/messages/Messages.h"
#include "core/views/QRScanUIBase.h"
#include "engine/Engine.h"
#include "modes/shared/ui/DownloadEnd.h"
#include "platform/Log.h"

namespace kavrel {

void ModeScreen::Init(Engine& engine, IEventHub& eventBus) {
    _engine = &engine;
    _eventBus = &eventBus;
}

void ModeScreen::OnHomeButtonClick() {
    Log::Guarded([this] { _engine->LoadScene(SceneNames::MainMenu); });
}

void ModeScreen::HideDuringDownloads() {
    SubscribeToDownloadEnd(_downloadSubscriptions, *_eventBus, [this] { Show(); });
    _downloadSubscriptions.Add<ExternalQrCodeDataReceivedEvent>(*_eventBus, [this] { Hide(); });
}

void ModeScreen::OpenScanPanel(QRScanUIBase& scanPanel) {
    Hide();
    scanPanel.Enable([this] { Show(); });
}

void ModeScreen::OnShown() {
    if (EscapeLeadsHome) _escapePressed = _engine->GetInput().EscapePressed.Connect([this] { OnHomeButtonClick(); });
}

void ModeScreen::OnHidden() {
    _escapePressed.Disconnect();
}

}  // namespace kavrel
