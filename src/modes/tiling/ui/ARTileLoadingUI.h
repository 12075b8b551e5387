#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/views/LoadingPanels.h"
#include "modes/shared/ui/LoadingOverlay.h"

namespace kavrel::ARTile {

/// Shows that a tile is on its way, or that it did not arrive.
class ARTileLoadingUI : public LoadingOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::InfiniteLoadingPanel* loadingTilePanel MEMBER LoadingTilePanel REQUIRED)

public:
    using LoadingOverlay::LoadingOverlay;

    void Init(IEventHub& eventBus, Clock& clock) {
        LoadingOverlay::Init(eventBus, clock);
        ShowDuringDownloads(*LoadingTilePanel);
    }

    InfiniteLoadingPanel* LoadingTilePanel = nullptr;
};

}  // namespace kavrel::ARTile
