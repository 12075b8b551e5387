#include "modes/plan/ui/ARPlanLoadingUI.h"

#include <QPointer>

#include "core/events/messages/Messages.h"
#include "engine/Engine.h"
#include "modes/plan/PlanMessages.h"
#include "modes/shared/ui/WhenDrawn.h"

namespace kavrel::ARPlan {

void ARPlanLoadingUI::Init(IEventHub& eventBus, const Engine& engine) {
    LoadingOverlay::Init(eventBus, engine.GetClock());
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
    _subscriptions.Add<PreparationCompleteEvent>(eventBus,
                                                 [this, &engine] { ShowCompletionWhenDrawn(engine.GetClock()); });
    _subscriptions.Add<PrintSoughtEvent>(eventBus, [this](const auto& message) { _printSought = message.Content; });
}

void ARPlanLoadingUI::ShowCompletionWhenDrawn(Clock& clock) {
    // A room takes a few frames to appear whole, and is still being built until it has.
    WhenDrawn(clock, QPointer(this), [this, &clock, presentation = Presentation()] {
        if (Presentation() != presentation) return;
        if (!_printSought) {
            ShowPanelFor(*ReconstructionCompletePanel, CompletionDuration);
            return;
        }
        // It stands on its print, which is still to be found. Meanwhile nothing covers the screen, which says where
        // to point the camera, or offers the room at full scale instead.
        Close();
        ShowCompletionOnceFound(clock);
    });
}

void ARPlanLoadingUI::ShowCompletionOnceFound(Clock& clock) {
    WhenDrawn(clock, QPointer(this), [this, &clock, presentation = Presentation()] {
        if (Presentation() != presentation) return;
        if (_printSought) {
            ShowCompletionOnceFound(clock);
        } else {
            ShowPanelFor(*ReconstructionCompletePanel, CompletionDuration);
        }
    });
}

}  // namespace kavrel::ARPlan
