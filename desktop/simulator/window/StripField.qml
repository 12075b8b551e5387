import QtQuick
import QtQuick.Templates as T

// A text field of the strip, with its label inside it.
T.TextField {
    id: field

    property alias label: caption.text

    implicitWidth: parent.width
    implicitHeight: 32
    leftPadding: caption.implicitWidth + 16
    rightPadding: 8
    verticalAlignment: Text.AlignVCenter
    color: "#e3e9ea"
    selectionColor: "#17706b"
    selectByMouse: true
    font.family: "Inter"
    font.pixelSize: 12
    Accessible.name: label
    // Gives the keys back to walking.
    onAccepted: focus = false

    background: Rectangle {
        radius: 6
        color: "#14191b"
        border.color: field.activeFocus ? "#35a8a1" : "#2c3539"

        StripText {
            id: caption

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            color: "#8b9a9e"
            wrapMode: Text.NoWrap
        }
    }
}
