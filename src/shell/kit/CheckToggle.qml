// A check box with its `text`: `CheckToggle { text: "White"; onToggled: ... }`.
import QtQuick
import Kavrel.Shell

ToggleRow {
    id: control

    ToggleExtension {
        checkGraphic: checkedMark
        toggleUncheckedGraphic: uncheckedMark
    }

    indicator: Item {
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.iconSize
        width: Theme.iconSize
        x: control.indicatorX

        Icon {
            id: checkedMark
            name: "check_box"
            tint: "accent"
        }
        Icon {
            id: uncheckedMark
            name: "check_box_outline_blank"
            tint: "text.muted"
        }
    }
}
