// Doors and windows: a way back at the top, and at the bottom what can be done with the selection.
import QtQuick
import Kavrel.Measure
import Kavrel.Shell

ARMeasureApertureUI {
    id: root

    readonly property bool landscape: width > height

    crosshair: aim
    deleteButton: remove
    doorButton: door
    objectName: "aperturePanel"
    visible: false
    windowButton: window

    FloatingButton {
        id: back

        iconName: "arrow_back"
        objectName: "backButton"
        text: qsTr("Back")
        x: Theme.margin
        y: Theme.margin

        onClicked: root.OnBackButtonClick()
    }
    OverlayLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: back.verticalCenter
        text: qsTr("Doors and windows")
        // The hints stand there in landscape.
        visible: !root.landscape
    }
    Surface {
        id: aim

        anchors.centerIn: parent
        border.color: Theme.color("overlay.text")
        border.width: 2
        height: width
        objectName: "crosshair"
        radius: width / 2
        tint: "accent"
        width: 1.5 * Theme.unit
    }
    Grid {
        columns: root.landscape || remove.visible ? 1 : 2
        spacing: 2 * Theme.largeMargin
        x: root.landscape ? root.width - width - Theme.largeMargin : (root.width - width) / 2
        y: root.landscape ? (root.height - height) / 2 : root.height - height - Theme.largeMargin - Theme.margin

        MainActionButton {
            id: door

            captioned: true
            iconName: "meeting_room"
            objectName: "doorButton"
            text: qsTr("Door")

            onClicked: root.OnSelectApertureModeButtonClick(0)
        }
        MainActionButton {
            id: window

            captioned: true
            iconName: "border_all"
            objectName: "windowButton"
            text: qsTr("Window")

            onClicked: root.OnSelectApertureModeButtonClick(1)
        }
        FloatingButton {
            id: remove

            captioned: true
            iconName: "delete_outline"
            objectName: "deleteApertureButton"
            skin: "destructive"
            text: qsTr("Delete")

            onClicked: root.OnDeleteButtonClick()
        }
    }
}
