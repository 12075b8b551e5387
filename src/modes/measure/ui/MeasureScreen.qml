// The main screen: undo, share and clear in the bar, closing and the openings above it, snapping at the side.
import QtQuick
import QtQuick.Layouts
import Kavrel.Measure
import Kavrel.Modes
import Kavrel.Shell

ARMeasureUI {
    id: root

    readonly property bool roomClosed: openings.visible

    angleSnappingToggle: angleToggle
    apertureMeasurementButton: openings
    clearRoomButton: clear
    clearRoomConfirmationDialog: confirmation
    closeRoomButton: close
    shareRoomButton: share
    snappingButton: snapping
    snappingPanel: snappingSheet
    undoButton: undo
    wallEdgeSnappingToggle: wallToggle

    ModeFrame {
        id: frame

        hasCatalogue: false
        hasScan: false
        screen: root

        actions: FloatingButton {
            id: clear

            captioned: true
            iconName: "delete_outline"
            objectName: "clearRoomButton"
            text: qsTr("Clear")

            onClicked: root.OnClearRoomButtonClick()
        }
        contextActions: [
            FloatingButton {
                id: close

                captioned: true
                iconName: root.roomClosed ? "check" : "crop_square"
                objectName: "closeRoomButton"
                skin: root.roomClosed ? "raised" : "primary"
                text: root.roomClosed ? qsTr("Closed") : qsTr("Close room")

                onClicked: root.OnCloseRoomButtonClick()
            },
            FloatingButton {
                id: openings

                captioned: true
                iconName: "meeting_room"
                objectName: "apertureMeasurementButton"
                text: qsTr("Openings")

                onClicked: root.OnMeasureApertureButtonClick()
            }
        ]

        FloatingButton {
            id: snapping

            iconName: "square_foot"
            objectName: "snappingButton"
            text: qsTr("Snapping")
            x: frame.landscape ? Theme.margin : frame.width - width - Theme.margin
            y: frame.landscape ? height + 2 * Theme.margin : Theme.margin

            onClicked: root.OnSnappingButtonClick()
        }
        FloatingButton {
            id: undo

            captioned: true
            iconName: "undo"
            objectName: "undoButton"
            text: qsTr("Undo")
            x: frame.landscape ? share.x + (share.width - width) / 2 : share.x - width - 2 * Theme.largeMargin
            y: frame.landscape ? share.y - height - 2 * Theme.largeMargin : share.y + share.height - height

            onClicked: root.OnUndoButtonClick()
        }
        MainActionButton {
            id: share

            captioned: true
            iconName: "share"
            objectName: "shareRoomButton"
            skin: root.roomClosed ? "primary" : "raised"
            text: qsTr("Share")
            x: frame.catalogueButton.x
            y: frame.catalogueButton.y

            onClicked: root.OnShareButtonClick()
        }
    }
    BottomSheet {
        id: snappingSheet

        modal: true
        objectName: "snappingPanel"
        title: qsTr("Snapping")
        visible: false

        onCloseClicked: root.OnCloseSnappingPanelButtonClick()

        ToggleSwitch {
            id: angleToggle

            Layout.fillWidth: true
            objectName: "angleSnappingToggle"
            text: qsTr("Snap to right angles")

            onToggled: root.OnAngleSnappingToggleChanged(checked)
        }
        ToggleSwitch {
            id: wallToggle

            Layout.fillWidth: true
            objectName: "wallEdgeSnappingToggle"
            text: qsTr("Snap to walls and edges")

            onToggled: root.OnWallEdgeSnappingToggleChanged(checked)
        }
    }
    ConfirmDialog {
        id: confirmation

        alarming: true
        confirmText: qsTr("Clear")
        iconName: "delete_outline"
        message: qsTr("All corners, doors and windows will be removed.")
        objectName: "clearRoomConfirmationDialog"
        title: qsTr("Clear the room?")
        visible: false

        onCancelled: root.OnClearRoomCancelButtonClick()
        onConfirmed: root.OnClearRoomConfirmButtonClick()
    }
}
