#include "modes/plan/ui/ARPlanLoadingUI.h"

#include "core/events/messages/Messages.h"
#include "modes/plan/PlanMessages.h"

namespace kavrel::ARPlan {

void ARPlanLoadingUI::Init(IEventHub& eventBus, Clock& clock) {
    LoadingOverlay::Init(eventBus, clock);
    _subscriptions.Add<DataDownloadStartedEvent>(eventBus, [this, &eventBus](const auto& message) {
        DownloadingStepPanel->Init([this, &eventBus, download = message.Content] {
            download.Cancel();
            eventBus.Publish(DownloadCancelledEvent(this));
        });
        ShowPanel(*DownloadingStepPanel);
    });
    _subscriptions.Add<DownloadProgressEvent>(
        eventBus, [this](const auto& message) { DownloadingStepPanel->SetProgress(message.Content); });
    _subscriptions.Add<NewARPlanProjectDownloadedEvent>(eventBus, [this] { ShowPanel(*ReconstructionStepPanel); });
    _subscriptions.Add<PreparationCompleteEvent>(
        eventBus, [this] { ShowPanelFor(*ReconstructionCompletePanel, CompletionDuration); });
}

}  // namespace kavrel::ARPlan
