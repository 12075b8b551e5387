#pragma once

#include <memory>

#include <QString>

#include "core/events/Subscriptions.h"
#include "core/qr/IQRUtil.h"
#include "core/settings/GeneralSettings.h"
#include "modes/tiling/download/ARTileDownloader.h"
#include "platform/Signal.h"
#include "platform/Task.h"
#include "session/service/SessionServiceIntegration.h"

namespace kavrel::ARTile {

class ViewManager;

/// The way into the tiling mode. While it lives, it starts a download for the selected surface from every tile code or
/// link, catalogue pick and desktop-session update. A download that is under way when it goes runs to its end.
class ARTileReceiver {
public:
    ARTileReceiver(IEventHub& eventBus, const IQRUtil& qrUtil, const ViewManager& viewManager,
                   std::shared_ptr<ARTileDownloader> downloader, SessionServiceIntegration& sessionIntegration,
                   const GeneralSettings& settings);

private:
    // Each may outlive the receiver, so it copies what it needs before it first waits.
    Task<> ProcessQrCode(QString text);
    Task<> ProcessPick(ItemPtr item);
    Task<> ProcessSession(QString tileId, QString groutId);

    void OnSessionUpdated(const session::Session& session);

    IEventHub& _eventBus;
    const IQRUtil& _qrUtil;
    const ViewManager& _viewManager;
    std::shared_ptr<ARTileDownloader> _downloader;
    const GeneralSettings& _settings;
    Connection _sessionUpdated;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARTile
