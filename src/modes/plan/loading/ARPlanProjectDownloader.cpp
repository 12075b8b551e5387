/*
 * Wraps one load in hub events: first the start, then either the error or a mode switch followed
 * by the new project. A cancelled load yields a null project and ends quietly.
 */
#include "modes/plan/loading/ARPlanProjectDownloader.h"

#include "core/events/messages/Messages.h"
#include "platform/BuildInfo.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

void Note(const char* message) {
    Log::Development(QString("ARPlanProjectDownloader::DownloadProject ") + message);
}

}  // namespace

Task<> ARPlanProjectDownloader::DownloadProject(QString qrCodeContent, CancellationSource cancellation) {
    // The downloader may be destroyed while the load is awaited, so members are touched afterwards
    // only if this still holds.
    const WeakRef self(this);
    _eventBus.Publish(DataDownloadStartedEvent(this, cancellation));
    Note("Download started...");

    ProjectPtr project;
    try {
        const std::optional<QString> id = _qrUtil.GetProjectId(qrCodeContent);
        // Thrown inside the `try`, so that a link without an id also answers the start event with
        // an error event.
        if (!id) throw ArgumentError("The link names no project: " + qrCodeContent);
        project = co_await _loader.DownloadAndPrepareProject(qrCodeContent, *id, cancellation);
    } catch (const std::exception& error) {
        if (self) {
            _eventBus.Publish(DownloadErrorEvent(this));
            if (BuildInfo::IsDevelopmentBuild()) Log::Error(QString::fromUtf8(error.what()));
        }
        throw;
    }

    Note("Download finished.");
    if (!self || !project) {
        Note("Operation cancelled.");
        co_return;
    }
    // The views switch before the scene is built.
    const ARToggleMode view = project->ProjectStartsInOneToOneMode ? ARToggleMode::Right : ARToggleMode::Left;
    _eventBus.Publish(ARModeSwitchEvent(this, view));
    _eventBus.Publish(NewARPlanProjectDownloadedEvent(this, project));
}

}  // namespace kavrel::ARPlan
