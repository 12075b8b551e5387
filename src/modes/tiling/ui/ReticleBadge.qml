// Floats over the reticle and says what a tap would do: remove a point, or turn the tiles. Presses pass through it.
import QtQuick
import Kavrel.Shell

Column {
    id: badge

    property string iconName
    readonly property bool removing: iconName === "delete"

    Accessible.name: label.text
    Accessible.role: Accessible.Indicator
    objectName: "reticleIcon"
    spacing: Theme.unit / 2
    transformOrigin: Item.Bottom

    OverlayLabel {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        compact: true
        text: badge.removing ? qsTr("Tap to remove") : qsTr("Tap to turn")
    }
    IconDisc {
        alarming: badge.removing
        anchors.horizontalCenter: parent.horizontalCenter
        name: badge.iconName
        size: Theme.touchSize - Theme.unit
    }
}
