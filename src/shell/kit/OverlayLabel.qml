// A line of light text on a dark pill, readable over any camera picture: a length, a status. Presses pass through it.
import QtQuick

Surface {
    property bool compact: false
    property alias text: label.text

    implicitHeight: label.implicitHeight + (compact ? 0.5 : 1.5) * Theme.unit
    implicitWidth: label.implicitWidth + (compact ? 2 : 3) * Theme.unit
    radius: height / 2
    tint: "overlay"

    TextLabel {
        id: label
        anchors.centerIn: parent
        role: parent.compact ? TextLabel.Caption : TextLabel.Strong
        tint: "overlay.text"
    }
}
