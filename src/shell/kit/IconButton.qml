// A round button on a page or sheet: `IconButton { iconName: "close"; text: qsTr("Close") }`. `text` is not shown.
import QtQuick

SkinnedButton {
    id: control

    property real iconSize: Theme.iconSize

    contentTint: filled && enabled ? "text.onAccent" : "text"

    contentItem: Icon {
        name: control.iconName
        size: control.iconSize
        tint: control.contentTint
    }
}
