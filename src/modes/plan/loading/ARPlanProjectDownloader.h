#pragma once

#include "core/qr/IQRUtil.h"
#include "modes/plan/loading/ARProjectDataLoader.h"
#include "platform/WeakRef.h"

namespace kavrel::ARPlan {

/// Runs downloads through its own loader, and announces their start and their outcome on the hub.
class ARPlanProjectDownloader final : public Referable {
public:
    ARPlanProjectDownloader(const ARProjectDataLoader::Services& services, const IQRUtil& qrUtil)
        : _eventBus(services.Hub), _loader(services), _qrUtil(qrUtil) {}

    /// Ends in `NewARPlanProjectDownloadedEvent`, or in `DownloadErrorEvent` and then fails with the error that ended
    /// the download. Once it has been cancelled, or the scene has closed, it announces neither.
    Task<> DownloadProject(QString qrCodeContent, CancellationSource cancellation);

    /// Makes the next request for that project a download, whatever the cache holds.
    void Forget(const QString& projectId) const { _loader.Forget(projectId); }

private:
    IEventHub& _eventBus;
    ARProjectDataLoader _loader;
    const IQRUtil& _qrUtil;
};

}  // namespace kavrel::ARPlan
