// A chosen value that a click removes: `Chip { text: "White"; onClicked: ... }`. Lay chips out in a Flow or Row.
import QtQuick
import Kavrel.Shell

SkinnedButton {
    id: control
    bottomInset: 6
    horizontalPadding: 1.5 * Theme.unit
    radius: Theme.smallRadius
    skin: "secondary"
    topInset: 6

    SelectableGraphicExtension {
    }
    SelectableColorSchemaApplier {
        TargetGraphicGroupColorProperty {
            colorProperties: Theme.states("primary")
            targetGraphic: cross
        }
    }

    contentItem: Row {
        spacing: Theme.unit / 2

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Medium
            text: control.text
            tint: "accent.dark"
        }
        Icon {
            id: cross
            anchors.verticalCenter: parent.verticalCenter
            name: "close"
            size: 18
            tint: ""
        }
    }
}
