// All screens of the placement mode, from the lowest to the uppermost.
import QtQuick
import Kavrel.Modes
import Kavrel.Placement
import Kavrel.Shell

ARPlaceScreens {
    loading: loading
    main: main
    moveModeTooltips: moveMode.tooltips
    options: options
    rotationPanel: rotationPanel
    tooltips: tooltips

    TooltipLayer {
        id: tooltips
        anchors.fill: parent
        hasTopControl: false
        // What it says about a new object waits with move mode for the picture to show that object.
        visible: !moveMode.visible && !main.awaitingNewObject
    }
    ARPlaceUI {
        id: main
        anchors.fill: parent
        deleteSelectionMessagebox: deleteDialog
        escapeLeadsHome: false
        moveModeUI: moveMode
        objectSelectedUIElements: [moveButton, rotateButton, deleteButton]
        optionsButton: optionsButton

        ModeFrame {
            hasScan: false
            screen: main

            onCatalogueClicked: main.OnItemBrowserButtonClick()

            actions: FloatingButton {
                id: optionsButton
                captioned: true
                iconName: "tune"
                objectName: "optionsButton"
                text: qsTr("Options")

                onClicked: main.OnOptionsButtonClick()
            }
            contextActions: [
                FloatingButton {
                    id: moveButton
                    captioned: true
                    iconName: "open_with"
                    objectName: "moveButton"
                    text: qsTr("Move")

                    onClicked: main.OnMoveButtonClick()
                },
                FloatingButton {
                    id: rotateButton
                    captioned: true
                    iconName: "rotate_right"
                    objectName: "rotateButton"
                    text: qsTr("Turn")

                    onClicked: main.OnRotateButtonClick()
                },
                FloatingButton {
                    id: deleteButton
                    captioned: true
                    iconName: "delete"
                    objectName: "deleteButton"
                    text: qsTr("Delete")

                    onClicked: main.OnDeleteButtonClick()
                }
            ]
        }
        PlacementOptions {
            id: options
            visible: false
        }
        ConfirmDialog {
            id: deleteDialog
            alarming: true
            confirmText: qsTr("Delete")
            iconName: "delete"
            message: qsTr("You can place it again from the catalogue.")
            objectName: "deleteDialog"
            title: qsTr("Delete this object?")
            visible: false

            onCancelled: main.OnCancelDeleteButtonClick()
            onConfirmed: main.OnConfirmDeleteButtonClick()
        }
    }
    MoveModeControls {
        id: moveMode
        screen: main
    }
    GeometryRotationUI {
        id: rotationPanel
        anchors.fill: parent
        visible: false

        RotationSheet {
            panel: rotationPanel
            title: qsTr("Turn the object")
        }
    }
    ARPlaceLoadingUI {
        id: loading
        anchors.fill: parent
        errorPanel: error
        loadingGeometryPanel: waiting

        WaitingCard {
            id: waiting
            text: qsTr("Loading the object")
        }
        ErrorToast {
            id: error
            text: qsTr("The object could not be loaded. Check your connection and try again.")
        }
    }
}
