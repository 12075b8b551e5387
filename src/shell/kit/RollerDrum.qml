// The drum that turns a texture or an object: `RollerDrum { onValueChanged: value => panel.OnDrumValueChanged(value) }`.
// Give it a width. A drag of 55 px to the right adds up to a value of 1.
import QtQuick
import Kavrel.Shell

RollerDrumSlider {
    id: drum
    Accessible.name: qsTr("Drag to turn")
    Accessible.role: Accessible.Dial
    drumTexture: ticks
    implicitHeight: Theme.barHeight
    implicitWidth: 6 * Theme.touchSize

    Surface {
        anchors.fill: parent
        radius: Theme.radius
        tint: drum.pressed ? "accent.soft" : "surface.sunken"
    }
    DrumTicks {
        id: ticks
        anchors.fill: parent
    }
    Surface {
        anchors.centerIn: parent
        height: parent.height - 2 * Theme.unit
        radius: 2
        tint: "accent"
        width: 4
    }
}
