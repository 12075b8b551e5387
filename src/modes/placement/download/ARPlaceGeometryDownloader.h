#pragma once

#include <memory>

#include "catalogue/items/GeometryInfo.h"
#include "core/events/IEventHub.h"
#include "modes/placement/building/GeometryBuilder.h"
#include "modes/placement/download/IGeometryProvider.h"
#include "platform/CancellationSource.h"
#include "platform/WeakRef.h"

namespace kavrel::ARPlace {

/// Downloads and builds a sanitary object, and tells the hub how that went. Downloads may overlap. One that outlives
/// the downloader still fills the cache, but publishes nothing into whatever scene has opened since.
class ARPlaceGeometryDownloader final : public Referable {
public:
    ARPlaceGeometryDownloader(IEventHub& eventBus, std::shared_ptr<GeometryBuilder> geometryBuilder,
                              std::shared_ptr<IGeometryProvider> geometryProvider);

    /// Publishes `DataDownloadStartedEvent` and returns. It ends in `NewGeometryDownloadedEvent`, in
    /// `DownloadErrorEvent`, or when cancelled in silence.
    void DownloadItem(const GeometryInfo& item, const CancellationSource& cancellation);

private:
    Task<> Download(GeometryMetadata item, CancellationSource cancellation);
    void OnGeometryConstructionComplete(const webprotocol::SaniItem& saniItem, SceneObject& object);

    IEventHub& _eventBus;
    std::shared_ptr<GeometryBuilder> _geometryBuilder;
    std::shared_ptr<IGeometryProvider> _geometryProvider;
};

}  // namespace kavrel::ARPlace
