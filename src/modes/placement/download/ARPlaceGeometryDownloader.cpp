/*
 * Runs a download from the picked item to the finished scene object: fetch the record, check it,
 * have it built, publish the result. Each download is a detached coroutine that may outlive the
 * downloader. It therefore holds the builder and provider itself, and touches members after a
 * suspension only once its weak reference has proved alive.
 */
#include "modes/placement/download/ARPlaceGeometryDownloader.h"

#include <utility>

#include "core/events/messages/Messages.h"
#include "modes/placement/PlacementMessages.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel::ARPlace {
namespace {

void LogStep(const QString& step) {
    Log::Development("ARPlaceGeometryDownloader::DownloadItem " + step);
}

}  // namespace

ARPlaceGeometryDownloader::ARPlaceGeometryDownloader(IEventHub& eventBus,
                                                     std::shared_ptr<GeometryBuilder> geometryBuilder,
                                                     std::shared_ptr<IGeometryProvider> geometryProvider)
    : _eventBus(eventBus),
      _geometryBuilder(std::move(geometryBuilder)),
      _geometryProvider(std::move(geometryProvider)) {}

void ARPlaceGeometryDownloader::DownloadItem(const GeometryInfo& item, const CancellationSource& cancellation) {
    Spawn(Download(item.Metadata(), cancellation));
}

// The parameters are copies, because `DownloadItem` returns while the download is still running.
Task<> ARPlaceGeometryDownloader::Download(GeometryMetadata item, CancellationSource cancellation) {
    const WeakRef self(this);
    const auto builder = _geometryBuilder;
    const auto provider = _geometryProvider;

    _eventBus.Publish(DataDownloadStartedEvent(this, cancellation));
    LogStep("Download started...");
    try {
        const webprotocol::SaniItem record = co_await provider->GetItem(item.BrandId, item.Id.toUtf8());
        LogStep("Download finished.");
        // A cancellation during the fetch is noticed here, before the build starts.
        cancellation.ThrowIfCancellationRequested();
        if (!record.objectdata().has_dimensions()) throw FormatError("The object " + item.Id + " has no dimensions.");

        SceneObject* object = co_await builder->Build(record, {}, cancellation);
        LogStep("Geometry construction finished.");
        // The downloader may have gone during either wait, and `_eventBus` with it.
        if (self) OnGeometryConstructionComplete(record, *object);
    } catch (const OperationCancelled&) {
        // `Build` also ends this way when the scene has closed, so that counts as a cancellation
        // and not as an error.
        LogStep("Operation cancelled.");
    } catch (const std::exception&) {
        if (self) _eventBus.Publish(DownloadErrorEvent(this));
        // Rethrown even when nobody is left to be told, so the failure still reaches whatever
        // `Spawn` does with it.
        throw;
    }
}

void ARPlaceGeometryDownloader::OnGeometryConstructionComplete(const webprotocol::SaniItem& saniItem,
                                                               SceneObject& object) {
    _eventBus.Publish(PreparationCompleteEvent(this));
    _eventBus.Publish(NewGeometryDownloadedEvent(this, saniItem, &object));
}

}  // namespace kavrel::ARPlace
