#pragma once

#include "catalogue/items/ItemMessages.h"
#include "core/events/Subscriptions.h"
#include "modes/placement/download/ARPlaceGeometryDownloader.h"

namespace kavrel::ARPlace {

/// For as long as it lives, turns each pick in the catalogue into a download and an entry of the recent list.
class ARPlaceReceiver {
public:
    ARPlaceReceiver(ARPlaceGeometryDownloader& downloader, IEventHub& eventBus);

private:
    void OnNewItemSelected(const NewBrowserItemSelectedEvent& message);

    ARPlaceGeometryDownloader& _downloader;
    IEventHub& _eventBus;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlace
