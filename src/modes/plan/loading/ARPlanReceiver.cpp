/*
 * Turns hub events into downloads and keeps track of the one request that counts. Scanned codes
 * and links pass through a validity check, catalogue items go straight to the start, and there a
 * request is dropped, supersedes another or begins. The request outlasts its download: it ends
 * when the build completes or fails, and only a completed build makes its project the current one.
 */
#include "modes/plan/loading/ARPlanReceiver.h"

#include "core/logging/KvLog.h"

namespace kavrel::ARPlan {

ARPlanReceiver::ARPlanReceiver(ARPlanProjectDownloader& downloader, const IQRUtil& qrUtil, IEventHub& eventBus,
                               const OnlineServices& usageStatistics)
    : _downloader(downloader), _qrUtil(qrUtil), _eventBus(eventBus), _usageStatistics(usageStatistics) {
    _subscriptions.Add(eventBus, this, &ARPlanReceiver::OnQrCodeFound);
    _subscriptions.Add(eventBus, this, &ARPlanReceiver::OnNewItemSelected);
    _subscriptions.Add(eventBus, this, &ARPlanReceiver::OnDeepLinkReceived);
    _subscriptions.Add(eventBus, this, &ARPlanReceiver::OnProjectDownloaded);
    _subscriptions.Add<PreparationCompleteEvent>(eventBus, [this] { OnProjectBuilt(); });
    _subscriptions.Add<DownloadErrorEvent>(eventBus, [this] { OnRequestFailed(); });
}

void ARPlanReceiver::OnQrCodeFound(const NewQRCodeFoundEvent& message) {
    ProcessQrCode(message.Content, Screen::Unchanged);
}

void ARPlanReceiver::OnDeepLinkReceived(const ExternalQrCodeDataReceivedEvent& message) {
    ProcessQrCode(message.Content, Screen::Waiting);
}

void ARPlanReceiver::OnNewItemSelected(const NewBrowserItemSelectedEvent& message) {
    const ItemInfoBase& item = *message.Content;
    KvLog::LogTrace("ARPlanReceiver", "OnNewItemSelected", "New project selected: " + item.ItemQrCodeSource());
    Start(item.ItemQrCodeSource(), item.Metadata().Id, Screen::Waiting);
}

void ARPlanReceiver::OnProjectDownloaded(const NewARPlanProjectDownloadedEvent& message) {
    // The project on show makes way for the build, whatever comes of it.
    _currentProjectId.clear();
    // From here on an error event means a failed build, which `OnRequestFailed` handles, and no
    // longer a failed download.
    if (_request) _request->IsDownloaded = true;
    _eventBus.Publish(AddItemToRecentEvent<ARProjectInfo>(this, message.Content));
}

void ARPlanReceiver::OnProjectBuilt() {
    // The id moves from the request to the project on show, so that `Start` now recognises a
    // repeated request by `_currentProjectId`.
    if (_request) _currentProjectId = _request->ProjectId.value_or(QString());
    _request.reset();
}

void ARPlanReceiver::OnRequestFailed() {
    // A failed download is learnt from the downloader itself; this is a project that came but cannot be built.
    if (!_request || !_request->IsDownloaded) return;
    // Such a project would fail from the cache for ever.
    if (_request->ProjectId) _downloader.Forget(*_request->ProjectId);
    _request.reset();
}

void ARPlanReceiver::ProcessQrCode(const QString& text, Screen screen) {
    if (!_qrUtil.IsValidQrCode(text)) return;
    _usageStatistics.RecordCustomEvent("arProjectQRCodeReceived", {{"qrContent", text}});
    KvLog::LogTrace("ARPlanReceiver", "ProcessQrCode", "QR code found: " + text);
    Start(text, _qrUtil.GetProjectId(text), screen);
}

void ARPlanReceiver::Start(const QString& text, const std::optional<QString>& projectId, Screen screen) {
    // A request that was cancelled counts as none, since a cancelled download returns without an
    // error and leaves `_request` in place. With 12 under way, another 12 is dropped, whereas 15
    // cancels 12 and starts.
    if (_request && !_request->Cancellation.IsCancellationRequested()) {
        if (_request->ProjectId == projectId) return;
        _request->Cancellation.Cancel();
    } else if (projectId == _currentProjectId) {
        // Nothing will be downloaded, so this event is the answer that a waiting screen gets.
        if (screen == Screen::Waiting) _eventBus.Publish(DownloadCancelledEvent(this));
        return;
    }
    // Replaces the old request only after its cancel above; the new one brings its own
    // cancellation source, which also identifies it in `Download`.
    _request = Request{.ProjectId = projectId};
    Spawn(Download(text, _request->Cancellation));
}

Task<> ARPlanReceiver::Download(QString text, CancellationSource cancellation) {
    const WeakRef self(this);
    try {
        co_await _downloader.DownloadProject(std::move(text), cancellation);
    } catch (const std::exception&) {
        // The downloader has told the screens. The same project may be asked for again at once.
        if (self && _request && _request->Cancellation == cancellation) _request.reset();
    }
}

}  // namespace kavrel::ARPlan
