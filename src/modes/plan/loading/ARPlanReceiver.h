#pragma once

#include <optional>

#include <QString>

#include "catalogue/items/ItemMessages.h"
#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "modes/plan/loading/ARPlanProjectDownloader.h"
#include "platform/OnlineServices.h"

namespace kavrel::ARPlan {

/// The entry of the plan mode. It starts a download for each project that a QR code, a link or the catalogue asks for,
/// unless that project is on show or on its way already. A newer request supersedes the one under way.
class ARPlanReceiver final : public Referable {
public:
    ARPlanReceiver(ARPlanProjectDownloader& downloader, const IQRUtil& qrUtil, IEventHub& eventBus,
                   const OnlineServices& usageStatistics);

private:
    /// Whether the main screen has stepped aside for a request, and so needs an answer even when nothing starts.
    enum class Screen { Unchanged, Waiting };

    /// Lasts until the project is built, or has failed.
    struct Request {
        std::optional<QString> ProjectId;
        CancellationSource Cancellation;
        bool IsDownloaded = false;
    };

    void OnQrCodeFound(const NewQRCodeFoundEvent& message);
    void OnNewItemSelected(const NewBrowserItemSelectedEvent& message);
    /// A QR text or link handed over from outside the scene.
    void OnDeepLinkReceived(const ExternalQrCodeDataReceivedEvent& message);
    void OnProjectDownloaded(const NewARPlanProjectDownloadedEvent& message);
    void OnProjectBuilt();
    void OnRequestFailed();
    void ProcessQrCode(const QString& text, Screen screen);
    void Start(const QString& text, const std::optional<QString>& projectId, Screen screen);
    Task<> Download(QString text, CancellationSource cancellation);

    ARPlanProjectDownloader& _downloader;
    const IQRUtil& _qrUtil;
    IEventHub& _eventBus;
    const OnlineServices& _usageStatistics;
    /// Empty while no project is on show.
    QString _currentProjectId;
    std::optional<Request> _request;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlan
