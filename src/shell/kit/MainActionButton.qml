// The large teal button of a mode's main action, at the bottom centre over the camera. Used like FloatingButton.
import QtQuick

FloatingButton {
    iconSize: 32
    implicitWidth: Theme.mainActionSize
    skin: "primary"

    Rectangle {
        anchors.fill: parent
        border.color: Theme.color("surface")
        border.width: 3
        color: "transparent"
        radius: width / 2
        scale: parent.background.scale
    }
}
