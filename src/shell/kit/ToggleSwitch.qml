// A setting that is on or off: `ToggleSwitch { text: qsTr("Snap to angles"); onToggled: ... }`. Give it the row's width.
import QtQuick
import Kavrel.Engine
import Kavrel.Shell

ToggleRow {
    id: control
    indicatorFirst: false

    ToggleExtension {
    }
    ToggleExtensionColorSchemaApplier {
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("accent", "outline.strong")
            targetGraphic: track
        }
    }
    ToggleTweenAnimator {
        Tween {
            from: 3
            property: "x"
            target: knob
            to: 23
        }
    }

    indicator: Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        height: 28
        radius: 14
        width: 48
        x: control.indicatorX

        Surface {
            id: knob
            height: 22
            radius: 11
            width: 22
            x: 3
            y: 3
        }
    }
}
