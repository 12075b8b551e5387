#include "modes/measure/ui/ARMeasureUI.h"

#include "engine/Engine.h"
#include "modes/measure/room/ARRoomHelper.h"
#include "modes/measure/ui/ARMeasureApertureUI.h"
#include "modes/measure/ui/ARMeasureShareUI.h"

namespace kavrel::ARMeasure {

void ARMeasureUI::Init(Engine& engine, IEventHub& eventBus, ARRoom& room, ARMeasureReticleSettings& settings,
                       ARMeasureShareUI& sharePanel, ARMeasureApertureUI& aperturePanel) {
    ModeScreen::Init(engine, eventBus);
    _room = &room;
    _settings = &settings;
    _sharePanel = &sharePanel;
    _aperturePanel = &aperturePanel;
}

void ARMeasureUI::OnShown() {
    ModeScreen::OnShown();
    _tick = GetEngine().Tick.Connect([this] { RefreshButtons(); });
    RefreshButtons();
}

void ARMeasureUI::OnHidden() {
    ModeScreen::OnHidden();
    _tick.Disconnect();
}

void ARMeasureUI::RefreshButtons() {
    const std::size_t corners = _room->RoomEdges.size();
    UndoButton->setVisible(corners > 0);
    ClearRoomButton->setVisible(corners > 1);
    CloseRoomButton->setVisible(corners > 2);
    ShareRoomButton->setVisible(corners > 2);
    ApertureMeasurementButton->setVisible(ARRoomHelper::IsRoomClosed(*_room));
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
    ARRoomHelper::ClearRoom(*_room);
    ClearRoomConfirmationDialog->setVisible(false);
}

void ARMeasureUI::OnSnappingButtonClick() {
    WallEdgeSnappingToggle->setEnabled(false);
    WallEdgeSnappingToggle->setOpacity(0.3);
    SnappingPanel->setVisible(true);
    SnappingButton->setVisible(false);
    AngleSnappingToggle->setProperty("checked", _settings->AngleSnappingEnabled);
    WallEdgeSnappingToggle->setProperty("checked", _settings->WallAndEdgeSnappingEnabled);
}

void ARMeasureUI::OnCloseSnappingPanelButtonClick() {
    SnappingPanel->setVisible(false);
    SnappingButton->setVisible(true);
}

}  // namespace kavrel::ARMeasure
