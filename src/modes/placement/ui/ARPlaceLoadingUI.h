#pragma once

#include "modes/shared/ui/LoadingOverlay.h"

namespace kavrel::ARPlace {

/// Covers the screen while an object is downloaded and built, and says so when that fails.
class ARPlaceLoadingUI : public kavrel::LoadingOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::InfiniteLoadingPanel* loadingGeometryPanel MEMBER LoadingGeometryPanel REQUIRED)

public:
    using LoadingOverlay::LoadingOverlay;

    void Init(IEventHub& eventBus, Clock& clock) {
        LoadingOverlay::Init(eventBus, clock);
        ShowDuringDownloads(*LoadingGeometryPanel);
    }

    InfiniteLoadingPanel* LoadingGeometryPanel = nullptr;
};

}  // namespace kavrel::ARPlace
