import QtQuick
import QtQuick.Templates as T

// A button of the strip. A checkable one shows its state in teal.
T.Button {
    id: button

    property string glyph

    implicitWidth: parent.width
    implicitHeight: 32
    leftPadding: 8
    rightPadding: 8
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.name: text

    background: Rectangle {
        radius: 6
        color: Qt.lighter(button.checked ? "#17706b" : "#2c3539", button.down ? 1.35 : button.hovered ? 1.18 : 1)
    }
    contentItem: Row {
        spacing: 8

        StripText {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            font.family: "Material Icons"
            font.pixelSize: 16
            wrapMode: Text.NoWrap
            text: button.glyph
        }

        StripText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            text: button.text
        }
    }
}
