// The roller drum's texture: five ticks to a unit, the first one long. It shows the part `uvRect` and fades at its ends.
import QtQuick

Item {
    id: ticks

    readonly property int first: Math.ceil(5 * uvRect.x)
    property rect uvRect: Qt.rect(0, 0, 1, 1)

    Repeater {
        model: Math.ceil(5 * ticks.uvRect.width)

        Surface {
            required property int index
            readonly property real place: ((ticks.first + index) / 5 - ticks.uvRect.x) / ticks.uvRect.width

            anchors.verticalCenter: parent.verticalCenter
            height: ticks.height * ((ticks.first + index) % 5 === 0 ? 0.5 : 0.25)
            opacity: Math.sin(Math.PI * place)
            tint: "text.muted"
            width: 2
            x: place * ticks.width - 1
        }
    }
}
