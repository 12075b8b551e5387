#include "modes/plan/ui/ARPlanLoadingUI.h"

#include <QPointer>

#include "core/events/messages/Messages.h"
#include "engine/Engine.h"
#include "modes/plan/PlanMessages.h"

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
    _subscriptions.Add<PreparationCompleteEvent>(eventBus, [this, &engine] { Spawn(ShowCompletionWhenDrawn(engine)); });
    _subscriptions.Add<PrintSoughtEvent>(eventBus, [this](const auto& message) { _printSought = message.Content; });
}

Task<> ARPlanLoadingUI::ShowCompletionWhenDrawn(const Engine& engine) {
    // A room takes a few frames to appear whole, and is still being built until it has.
    const QPointer self(this);
    std::uint64_t presentation = Presentation();
    co_await engine.GetClock().Drawn();
    if (!self || Presentation() != presentation) co_return;
    if (_printSought) {
        // It stands on its print, which is still to be found. Meanwhile nothing covers the screen, which says where
        // to point the camera, or offers the room at full scale instead.
        Close();
        presentation = Presentation();
        do {
            co_await engine.GetClock().Drawn();
            if (!self || Presentation() != presentation) co_return;
        } while (_printSought);
    }
    ShowPanelFor(*ReconstructionCompletePanel, CompletionDuration);
}

}  // namespace kavrel::ARPlan
