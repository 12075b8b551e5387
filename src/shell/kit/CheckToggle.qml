// A check box with its `text`: `CheckToggle { text: "White"; onToggled: ... }`.
import QtQuick
import Kavrel.Shell

ToggleRow {
    id: control

    property string uncheckedIcon: "check_box_outline_blank"
    property string checkedIcon: "check_box"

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
            name: control.checkedIcon
            tint: "accent"
        }
        Icon {
            id: uncheckedMark
            name: control.uncheckedIcon
            tint: "text.muted"
        }
    }
}
