/*
 * Keeps the main screen's buttons in step with the room. The handlers change only the room; a
 * check on each tick finds the new outline and passes it to `WhenDrawn`, which updates the buttons
 * later. The share and opening panels receive a callback that brings this screen back.
 */
#include "modes/measure/ui/ARMeasureUI.h"

#include <utility>

#include <QPointer>

#include "engine/Engine.h"
#include "modes/measure/room/ARRoomHelper.h"
#include "modes/measure/ui/ARMeasureApertureUI.h"
#include "modes/measure/ui/ARMeasureShareUI.h"
#include "modes/shared/ui/WhenDrawn.h"

namespace kavrel::ARMeasure {

void ARMeasureUI::Init(Engine& engine, IEventHub& eventBus, ARRoom& room, ARMeasureReticleSettings& settings,
                       ARMeasureShareUI& sharePanel, ARMeasureApertureUI& aperturePanel) {
    ModeScreen::Init(engine, eventBus);
    _room = &room;
    _settings = &settings;
    _sharePanel = &sharePanel;
    _aperturePanel = &aperturePanel;
    // The picture shows no corner yet, whatever the screen's looks default to.
    ShowButtons({});
}

void ARMeasureUI::OnShown() {
    ModeScreen::OnShown();
    _tick = GetEngine().Tick.Connect([this] { RefreshButtons(); });
    // Does not wait for the first tick.
    RefreshButtons();
}

void ARMeasureUI::OnHidden() {
    ModeScreen::OnHidden();
    _tick.Disconnect();
    // Makes the next showing refresh in any case, and a pending update find no match.
    _wanted.reset();
}

void ARMeasureUI::RefreshButtons() {
    const Outline outline{.Corners = _room->RoomEdges.size(), .Closed = ARRoomHelper::IsRoomClosed(*_room)};
    // Stores the new outline and stops if it equals the old one, so an unchanged room queues
    // nothing.
    if (std::exchange(_wanted, outline) == outline) return;
    WhenDrawn(GetEngine().GetClock(), QPointer(this), [this, outline] {
        // If the outline went from two corners to three to four before this runs, the update for
        // three is dropped.
        if (_wanted == outline) ShowButtons(outline);
    });
}

// One corner allows undo, two also clearing, three also closing and sharing. Openings need the
// closed outline.
void ARMeasureUI::ShowButtons(Outline outline) {
    UndoButton->setVisible(outline.Corners > 0);
    ClearRoomButton->setVisible(outline.Corners > 1);
    CloseRoomButton->setVisible(outline.Corners > 2);
    ShareRoomButton->setVisible(outline.Corners > 2);
    ApertureMeasurementButton->setVisible(outline.Closed);
}

void ARMeasureUI::OnShareButtonClick() {
    Hide();
    _sharePanel->Enable([this] { Show(); });
}

void ARMeasureUI::OnMeasureApertureButtonClick() {
    _aperturePanel->Enable([this] { Show(); });
    Hide();
}

void ARMeasureUI::OnUndoButtonClick() {
    ARRoomHelper::RemoveLastRoomEdge(*_room);
}

void ARMeasureUI::OnCloseRoomButtonClick() {
    ARRoomHelper::CloseRoom(*_room);
}

void ARMeasureUI::OnClearRoomConfirmButtonClick() {
    // Empties the room in place, so pointers to it stay valid.
    ARRoomHelper::ClearRoom(*_room);
    ClearRoomConfirmationDialog->setVisible(false);
}

void ARMeasureUI::OnSnappingButtonClick() {
    WallEdgeSnappingToggle->setEnabled(false);
    WallEdgeSnappingToggle->setOpacity(0.3);
    SnappingPanel->setVisible(true);
    SnappingButton->setVisible(false);
    // Read from the settings at each opening of the panel.
    AngleSnappingToggle->setProperty("checked", _settings->AngleSnappingEnabled);
    WallEdgeSnappingToggle->setProperty("checked", _settings->WallAndEdgeSnappingEnabled);
}

void ARMeasureUI::OnCloseSnappingPanelButtonClick() {
    SnappingPanel->setVisible(false);
    SnappingButton->setVisible(true);
}

}  // namespace kavrel::ARMeasure
