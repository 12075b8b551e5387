#pragma once

#include "modes/shared/ui/LoadingOverlay.h"

namespace kavrel {
class Engine;
}

namespace kavrel::ARPlan {

/// Takes the user through a load: the download, which can be cancelled, the build, and a short notice at the end.
class ARPlanLoadingUI : public kavrel::LoadingOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::ProgressBarLoadingPanel* downloadingStepPanel MEMBER DownloadingStepPanel REQUIRED)
    Q_PROPERTY(kavrel::InfiniteLoadingPanel* reconstructionStepPanel MEMBER ReconstructionStepPanel REQUIRED)
    Q_PROPERTY(kavrel::StaticLoadingPanel* reconstructionCompletePanel MEMBER ReconstructionCompletePanel REQUIRED)

public:
    static constexpr Seconds CompletionDuration{1};

    using LoadingOverlay::LoadingOverlay;

    /// The notice at the end waits until `engine`'s picture shows the room whole, on its print where it needs one.
    void Init(IEventHub& eventBus, const Engine& engine);

    ProgressBarLoadingPanel* DownloadingStepPanel = nullptr;
    InfiniteLoadingPanel* ReconstructionStepPanel = nullptr;
    StaticLoadingPanel* ReconstructionCompletePanel = nullptr;

private:
    void ShowCompletionWhenDrawn(Clock& clock);
    /// Once the picture shows the room on its print.
    void ShowCompletionOnceFound(Clock& clock);

    /// Whether the room waits for its print to be found.
    bool _printSought = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlan
