/*
 * Switches between the main screen and the move-mode controls, and turns button presses into calls
 * on the view, the rotation panel, the options panel and the catalogue. The view answers through
 * selection events, which bring the main screen back and show or hide the controls that need a
 * selection. A newly downloaded object takes a longer path: its move-mode controls wait until it
 * has been drawn.
 */
#include "modes/placement/ui/ARPlaceUI.h"

#include <utility>

#include <QPointer>

#include "engine/Engine.h"
#include "modes/placement/PlacementMessages.h"
#include "modes/placement/view/ARPlaceView.h"
#include "modes/shared/ui/WhenDrawn.h"
#include "platform/Log.h"

namespace kavrel::ARPlace {

void ARPlaceUI::Init(IEventHub& eventBus, ItemDirectoryBrowser& browser, ARPlaceView& view,
                     GeometryRotationUI& rotationUI, ARPlaceOptionsUI& optionsUI,
                     ARThermalControlManagement& thermalControl) {
    ModeScreen::Init(view.GetEngine(), eventBus);
    _browser = &browser;
    _view = &view;
    _rotationUI = &rotationUI;
    _optionsUI = &optionsUI;
    _thermalControl = &thermalControl;

    _subscriptions.Add<SelectionChangedEvent>(
        eventBus, [this](const SelectionChangedEvent& message) { OnSelectionChanged(message.Content != nullptr); });
    _subscriptions.Add<NewGeometryDownloadedEvent>(eventBus, [this] {
        SetAwaitingNewObject(true);
        ShowMoveModeControlsWhenDrawn();
    });
    OnSelectionChanged(false);
}

void ARPlaceUI::OnMoveButtonClick() {
    _view->SetMoveMode(true);
    ShowMoveModeControls(false);
}

// Leaving with a new object deletes it, and the selection event already restores the main screen.
// For an object that was only being moved no event comes, so ShowMainScreen is called here as
// well.
void ARPlaceUI::OnExitMoveModeButtonClick() {
    Log::Guarded([this] { _view->SetMoveMode(false); });
    ShowMainScreen();
}

void ARPlaceUI::OnRotateButtonClick() {
    Hide();
    Log::Guarded([this] { _rotationUI->Enable([this] { Show(); }); });
}

void ARPlaceUI::OnDeleteButtonClick() {
    DeleteSelectionMessagebox->setVisible(true);
}

void ARPlaceUI::OnConfirmDeleteButtonClick() {
    DeleteSelectionMessagebox->setVisible(false);
    Log::Guarded([this] { _view->DeleteSelection(); });
}

void ARPlaceUI::OnCancelDeleteButtonClick() {
    DeleteSelectionMessagebox->setVisible(false);
}

void ARPlaceUI::OnOptionsButtonClick() {
    OptionsButton->setVisible(false);
    _optionsUI->Enable([this] { OptionsButton->setVisible(true); });
}

void ARPlaceUI::OnItemBrowserButtonClick() {
    Log::Guarded([this] { OpenCatalogue(*_browser, *_thermalControl, AfterPick::Show); });
}

// Setting an object down ends here too: the view's selection event closes the move-mode controls
// without a button press.
void ARPlaceUI::OnSelectionChanged(bool hasSelection) {
    ++_selectionChanges;
    ShowMainScreen();
    for (QQuickItem* element : ObjectSelectedUIElements) element->setVisible(hasSelection);
    _rotationUI->Hide();
}

void ARPlaceUI::ShowMoveModeControls(bool placingNewObject) {
    _placingNewObject = placingNewObject;
    emit placingNewObjectChanged();
    MoveModeUI->setVisible(true);
    Hide();
}

void ARPlaceUI::ShowMoveModeControlsWhenDrawn() {
    // The count is captured now and compared later: if it was 4 and a tap sets the object down
    // before it is drawn, the count is 5 and the controls stay away. The waiting state ends in
    // either case.
    WhenDrawn(GetEngine().GetClock(), QPointer(this), [this, selectionChanges = _selectionChanges] {
        SetAwaitingNewObject(false);
        if (_selectionChanges == selectionChanges) ShowMoveModeControls(true);
    });
}

void ARPlaceUI::SetAwaitingNewObject(bool awaiting) {
    if (std::exchange(_awaitingNewObject, awaiting) != awaiting) emit awaitingNewObjectChanged();
}

void ARPlaceUI::ShowMainScreen() {
    MoveModeUI->setVisible(false);
    Show();
}

}  // namespace kavrel::ARPlace
