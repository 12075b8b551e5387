// Four corners that show where to hold a code before the camera. Centre it; presses pass through it.
import QtQuick

Item {
    id: frame
    implicitHeight: implicitWidth
    implicitWidth: Math.round(0.6 * Math.min(parent.width, parent.height))

    Repeater {
        model: 4

        Item {
            id: corner

            required property int index

            clip: true
            height: Theme.touchSize
            width: Theme.touchSize
            x: index % 2 * (frame.width - width)
            y: (index >> 1) * (frame.height - height)

            Rectangle {
                border.color: Theme.color("scrim")
                border.width: 7
                color: "transparent"
                height: frame.height
                radius: Theme.largeRadius
                width: frame.width
                x: -corner.x
                y: -corner.y

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    border.color: Theme.color("overlay.text")
                    border.width: 5
                    color: "transparent"
                    radius: parent.radius - 1
                }
            }
        }
    }
}
