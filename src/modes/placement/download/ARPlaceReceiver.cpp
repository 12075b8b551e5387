/*
 * Passes a picked catalogue item on to the downloader, then announces it for the recent list
 * without waiting for the download.
 */
#include "modes/placement/download/ARPlaceReceiver.h"

#include <memory>

#include "platform/Errors.h"

namespace kavrel::ARPlace {

ARPlaceReceiver::ARPlaceReceiver(ARPlaceGeometryDownloader& downloader, IEventHub& eventBus)
    : _downloader(downloader), _eventBus(eventBus) {
    _subscriptions.Add(eventBus, this, &ARPlaceReceiver::OnNewItemSelected);
}

void ARPlaceReceiver::OnNewItemSelected(const NewBrowserItemSelectedEvent& message) {
    const auto item = std::dynamic_pointer_cast<const GeometryInfo>(message.Content);
    // The cast gives null both for an empty message and for content of another type.
    if (!item) throw InvalidOperationError("How did this happen?");

    // Each pick gets a cancellation source of its own, so cancelling one download leaves the
    // others running.
    _downloader.DownloadItem(*item, CancellationSource());
    _eventBus.Publish(AddItemToRecentEvent<GeometryInfo>(this, item));
}

}  // namespace kavrel::ARPlace
