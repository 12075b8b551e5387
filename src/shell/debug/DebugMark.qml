// The mark of the debug mode: a tab at the top edge of the screen. Presses pass through it.
import QtQuick

Item {
    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        height: label.height + radius + 2
        radius: Theme.unit
        tint: "warning"
        width: label.width + Theme.largeMargin
        y: -radius

        TextLabel {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            font.weight: Font.DemiBold
            objectName: "debugIndicator"
            role: TextLabel.Caption
            text: qsTr("Debug")
            y: parent.radius
        }
    }
}
