// Shows that a choice made on the desktop is on its way. Presses pass through it.
import QtQuick
import Kavrel.Shell

Surface {
    Accessible.name: label.text
    Accessible.role: Accessible.Indicator
    height: Theme.touchSize - Theme.unit
    objectName: "sessionUpdateIndicator"
    radius: height / 2
    tint: "overlay"
    width: label.x + label.width + Theme.margin

    Spinner {
        id: spinner
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.iconSize
        tint: "overlay.accent"
        x: Theme.unit
    }
    TextLabel {
        id: label
        anchors.left: spinner.right
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        role: TextLabel.Strong
        text: qsTr("Updating from your computer")
        tint: "overlay.text"
    }
}
