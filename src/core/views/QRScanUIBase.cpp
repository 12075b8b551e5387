/*
 * Ties image processing and the download subscription to the panel's visibility: `OnShown` starts
 * both and `OnHidden` ends both, so `Init` must come before the first showing.
 */
#include "core/views/QRScanUIBase.h"

#include <utility>

#include "core/events/messages/Messages.h"
#include "core/qr/ARQRProvider.h"
#include "platform/Log.h"

namespace kavrel {

void QRScanUIBase::Init(IEventHub& eventBus, ARQRProvider& provider) {
    _eventBus = &eventBus;
    _provider = &provider;
}

void QRScanUIBase::Enable(std::function<void()> onExit) {
    _onExit = std::move(onExit);
    Show();
}

void QRScanUIBase::OnExitScanButtonClick() {
    // The callback is taken out before it runs, so a second click, even one during the call, finds
    // nothing to run.
    if (const auto onExit = std::exchange(_onExit, {})) Log::Guarded(onExit);
    Hide();
}

void QRScanUIBase::OnShown() {
    if (!_onExit) Log::Error("QRScanUIBase::OnEnable Do not enable QRScanUI directly. Use Enable() method.");
    _subscriptions.Add<DataDownloadStartedEvent>(*_eventBus, [this] { Hide(); });
    _provider->SetImageProcessingEnabled(true);
}

void QRScanUIBase::OnHidden() {
    _subscriptions.Clear();
    _provider->SetImageProcessingEnabled(false);
    _onExit = {};
}

}  // namespace kavrel
