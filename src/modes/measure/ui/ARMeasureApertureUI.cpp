/*
 * Runs the panel for adding and deleting openings. `Enable` stores the exit callback and shows the
 * panel; once shown, it subscribes to selection events and announces the mode, and hiding undoes
 * both. Clicks are passed on as events or to the selected opening, so the panel itself changes no
 * room data.
 */
#include "modes/measure/ui/ARMeasureApertureUI.h"

#include <utility>

#include "core/events/messages/TooltipMessages.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/measure/view/ARMeasureView.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel::ARMeasure {

void ARMeasureApertureUI::Init(IEventHub& eventBus, const ARMeasureView& view) {
    _eventBus = &eventBus;
    _view = &view;
}

void ARMeasureApertureUI::Enable(std::function<void()> onExit) {
    // Stored before `Show`, because `OnShown` throws without it.
    _onExit = std::move(onExit);
    Show();
}

void ARMeasureApertureUI::OnShown() {
    if (!_onExit) throw InvalidOperationError("Use Enable() method!");
    _subscriptions.Add<ARMeasureEdgeSelectedEvent>(*_eventBus,
                                                   [this](const auto& message) { OfferOpenings(message.Content); });
    _subscriptions.Add<ARMeasureApertureSelectedEvent>(*_eventBus, [this](const auto& message) {
        // The delete control follows the selection, while the crosshair goes away whether an
        // opening was selected or deselected.
        DeleteButton->setVisible(message.Content);
        Crosshair->setVisible(false);
    });
    // Nothing is offered until an edge is selected.
    OfferOpenings(false);
    _eventBus->Publish(ARMeasureApertureModeStateChangedEvent(this, true));
}

void ARMeasureApertureUI::OnHidden() {
    _subscriptions.Clear();
    // Dropped, so the next showing needs `Enable` again.
    _onExit = {};
    _eventBus->Publish(ARMeasureApertureModeStateChangedEvent(this, false));
    _eventBus->Publish(HideApertureModeTooltipsEvent(this));
}

void ARMeasureApertureUI::OfferOpenings(bool offered) {
    DoorButton->setVisible(offered);
    WindowButton->setVisible(offered);
}

void ARMeasureApertureUI::OnSelectApertureModeButtonClick(int type) {
    Log::Guarded([&] {
        _eventBus->Publish(
            ARMeasureAperturePlacementModeSelectedEvent(this, static_cast<MeasuredAperture::ApertureType>(type)));
        OfferOpenings(false);
        Crosshair->setVisible(true);
    });
}

void ARMeasureApertureUI::OnDeleteButtonClick() {
    Log::Guarded([this] {
        if (ApertureContainer* selected = _view->SelectedAperture()) selected->OnDeleteApertureButtonClick();
    });
}

void ARMeasureApertureUI::OnBackButtonClick() {
    // Runs before `Hide`, since `OnHidden` empties the callback.
    if (_onExit) _onExit();
    Hide();
}

}  // namespace kavrel::ARMeasure
