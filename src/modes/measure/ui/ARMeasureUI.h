/*
 * Connects the QML buttons of the measuring screen to one shared room and its snapping settings.
 * Clicks edit these objects directly or hand over to another panel. The buttons' visibility is
 * derived from the room rather than set by the click handlers, so a change made elsewhere shows up
 * too.
 */
#pragma once

#include <cstddef>
#include <optional>

#include "modes/measure/MeasureSettings.h"
#include "modes/measure/room/ARRoom.h"
#include "modes/shared/ui/ModeScreen.h"

namespace kavrel::ARMeasure {

class ARMeasureApertureUI;
class ARMeasureShareUI;

/// The measuring mode's main screen. It offers what the room's outline allows, and steps aside for the other panels.
class ARMeasureUI : public ModeScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* clearRoomConfirmationDialog MEMBER ClearRoomConfirmationDialog REQUIRED)
    Q_PROPERTY(QQuickItem* snappingButton MEMBER SnappingButton REQUIRED)
    Q_PROPERTY(QQuickItem* snappingPanel MEMBER SnappingPanel REQUIRED)
    Q_PROPERTY(QQuickItem* angleSnappingToggle MEMBER AngleSnappingToggle REQUIRED)
    Q_PROPERTY(QQuickItem* wallEdgeSnappingToggle MEMBER WallEdgeSnappingToggle REQUIRED)
    Q_PROPERTY(QQuickItem* clearRoomButton MEMBER ClearRoomButton REQUIRED)
    Q_PROPERTY(QQuickItem* closeRoomButton MEMBER CloseRoomButton REQUIRED)
    Q_PROPERTY(QQuickItem* shareRoomButton MEMBER ShareRoomButton REQUIRED)
    Q_PROPERTY(QQuickItem* undoButton MEMBER UndoButton REQUIRED)
    Q_PROPERTY(QQuickItem* apertureMeasurementButton MEMBER ApertureMeasurementButton REQUIRED)

public:
    using ModeScreen::ModeScreen;

    // Keeps pointers to the room, the settings and both panels, which must outlive this screen. It
    // has to run before the first showing, which reads the room.
    void Init(Engine& engine, IEventHub& eventBus, ARRoom& room, ARMeasureReticleSettings& settings,
              ARMeasureShareUI& sharePanel, ARMeasureApertureUI& aperturePanel);

    // Hides this screen; the share panel's exit callback shows it again.
    Q_INVOKABLE void OnShareButtonClick();
    Q_INVOKABLE void OnMeasureApertureButtonClick();
    // In a closed room this removes only the closing wall, and the corner goes with the next
    // click.
    Q_INVOKABLE void OnUndoButtonClick();
    // Has no effect with fewer than three corners or on a closed room.
    Q_INVOKABLE void OnCloseRoomButtonClick();
    // Only asks; the room is kept until the confirm button is clicked.
    Q_INVOKABLE void OnClearRoomButtonClick() { ClearRoomConfirmationDialog->setVisible(true); }
    Q_INVOKABLE void OnClearRoomConfirmButtonClick();
    Q_INVOKABLE void OnClearRoomCancelButtonClick() { ClearRoomConfirmationDialog->setVisible(false); }
    Q_INVOKABLE void OnSnappingButtonClick();
    Q_INVOKABLE void OnCloseSnappingPanelButtonClick();
    // Takes effect at once, with no separate step to apply it.
    Q_INVOKABLE void OnAngleSnappingToggleChanged(bool on) { _settings->AngleSnappingEnabled = on; }
    Q_INVOKABLE void OnWallEdgeSnappingToggleChanged(bool on) { _settings->WallAndEdgeSnappingEnabled = on; }

    // These items are null until QML sets the required properties above.
    QQuickItem* ClearRoomConfirmationDialog = nullptr;
    QQuickItem* SnappingButton = nullptr;
    QQuickItem* SnappingPanel = nullptr;
    QQuickItem* AngleSnappingToggle = nullptr;
    QQuickItem* WallEdgeSnappingToggle = nullptr;
    QQuickItem* ClearRoomButton = nullptr;
    QQuickItem* CloseRoomButton = nullptr;
    QQuickItem* ShareRoomButton = nullptr;
    QQuickItem* UndoButton = nullptr;
    QQuickItem* ApertureMeasurementButton = nullptr;

private:
    void OnShown() override;
    void OnHidden() override;
    /// What the buttons depend on.
    struct Outline {
        std::size_t Corners = 0;
        // Kept beside the count, because closing a room adds a wall but no corner.
        bool Closed = false;

        // Lets `RefreshButtons` tell a changed outline from the last one.
        bool operator==(const Outline&) const = default;
    };

    /// Shows the buttons for the room as the picture shows it.
    void RefreshButtons();
    void ShowButtons(Outline outline);

    ARRoom* _room = nullptr;
    ARMeasureReticleSettings* _settings = nullptr;
    ARMeasureShareUI* _sharePanel = nullptr;
    ARMeasureApertureUI* _aperturePanel = nullptr;
    // The outline last asked for, which the buttons may not show yet. Empty while the screen is
    // hidden.
    std::optional<Outline> _wanted;
    // Connected only while the screen is shown.
    Connection _tick;
};

}  // namespace kavrel::ARMeasure
