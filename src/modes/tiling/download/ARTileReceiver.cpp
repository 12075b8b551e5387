/*
 * Connects three hub events and the session signal to coroutines, which run unattended once
 * spawned. Each coroutine takes the event hub and a share of the downloader into locals, and reads
 * the selected surface's tiling data as the download starts. A change of selection during the
 * download therefore does not alter what the request builds on. The result travels by the
 * downloader's own event, and what is published here only concerns progress, cancellation and the
 * recent list.
 */
#include "modes/tiling/download/ARTileReceiver.h"

#include <exception>
#include <utility>

#include "catalogue/items/ItemMessages.h"
#include "catalogue/items/TileUrlHelper.h"
#include "core/events/messages/Messages.h"
#include "core/logging/KvLog.h"
#include "modes/tiling/download/SessionServiceIntegrationHelper.h"
#include "modes/tiling/views/ViewManager.h"

namespace kavrel::ARTile {
namespace {

/// What follows a download that the user asked for.
void Conclude(IEventHub& eventBus, const void* sender, const CancellationSource& cancellation, const ItemPtr& item) {
    // The two checks are independent: a cancelled request whose tile is known still puts that tile
    // in the recent list. A null item or a grout fails the cast and adds nothing.
    if (cancellation.IsCancellationRequested()) eventBus.Publish(DownloadCancelledEvent(sender));
    if (auto tile = std::dynamic_pointer_cast<const TileInfo>(item)) {
        eventBus.Publish(AddItemToRecentEvent<TileInfo>(sender, std::move(tile)));
    }
}

}  // namespace

ARTileReceiver::ARTileReceiver(IEventHub& eventBus, const IQRUtil& qrUtil, const ViewManager& viewManager,
                               std::shared_ptr<ARTileDownloader> downloader,
                               SessionServiceIntegration& sessionIntegration, const GeneralSettings& settings)
    : _eventBus(eventBus),
      _qrUtil(qrUtil),
      _viewManager(viewManager),
      _downloader(std::move(downloader)),
      _settings(settings),
      _sessionUpdated(
          sessionIntegration.SessionUpdated.Connect([this](const auto& session) { OnSessionUpdated(session); })) {
    const auto onText = [this](const auto& message) { Spawn(ProcessQrCode(message.Content)); };
    _subscriptions.Add<NewQRCodeFoundEvent>(eventBus, onText);
    _subscriptions.Add<ExternalQrCodeDataReceivedEvent>(eventBus, onText);
    _subscriptions.Add<NewBrowserItemSelectedEvent>(
        eventBus, [this](const auto& message) { Spawn(ProcessPick(message.Content)); });
}

Task<> ARTileReceiver::ProcessQrCode(QString text) {
    // Scanned codes and external texts both arrive here, so those that are not for tiles are
    // dropped without a message.
    if (!_qrUtil.IsValidQrCode(text)) co_return;
    KvLog::LogTrace("ARTileReceiver", "NewQrCodeFound", "QR code found: " + text);

    IEventHub& eventBus = _eventBus;
    const auto downloader = _downloader;
    // A copy stays here while another goes to the downloader, so that Conclude can tell afterwards
    // whether the request was cancelled.
    const CancellationSource cancellation;
    const ItemPtr item = co_await downloader->DownloadItem(text, _viewManager.Selection().TilingData, cancellation);
    // A failed lookup or download throws past this line, so a failed code never enters the recent
    // list. After the wait, `this` serves only as the sender's address and no member is read.
    Conclude(eventBus, this, cancellation, item);
}

Task<> ARTileReceiver::ProcessPick(ItemPtr item) {
    // The item is used before any check, so a pick must not be null.
    KvLog::LogTrace("ARTileReceiver", "NewItemSelectedEvent", "New item selected: " + item->Metadata().Id);

    IEventHub& eventBus = _eventBus;
    const auto downloader = _downloader;
    const CancellationSource cancellation;
    try {
        co_await downloader->DownloadItem(item, _viewManager.Selection().TilingData, cancellation);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The downloader has told the user. The tile still enters the recent list, where it is easy to try again.
    }
    Conclude(eventBus, this, cancellation, item);
}

void ARTileReceiver::OnSessionUpdated(const session::Session& session) {
    const auto data =
        SessionServiceIntegrationHelper::TryGetApplicableDataFromSession(session, _viewManager.Selection());
    if (data) Spawn(ProcessSession(data->TileId, data->GroutId));
}

Task<> ARTileReceiver::ProcessSession(QString tileId, QString groutId) {
    IEventHub& eventBus = _eventBus;
    const auto downloader = _downloader;
    // The session gives a bare tile id, but the downloader takes the text of a code, so the id is
    // wrapped in a link first.
    const QString link = TileUrlHelper::GetTileQrCodeUrl(_settings.ARTileQRCodePrefix, tileId);

    eventBus.Publish(KvConnectSessionUpdateInProgressEvent(this, true));
    std::exception_ptr failure;
    try {
        // Nobody else is handed this fresh cancellation source by the receiver, and the overload
        // announces no start that would offer it to a listener.
        co_await downloader->DownloadItem(link, std::move(groutId), _viewManager.Selection().TilingData, {});
    } catch (const std::exception&) {
        // The failure is held back so that the progress notice is withdrawn first. Otherwise it
        // would stay on after a failed download.
        failure = std::current_exception();
    }
    eventBus.Publish(KvConnectSessionUpdateInProgressEvent(this, false));
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kavrel::ARTile
