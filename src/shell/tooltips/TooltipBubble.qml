// The looks of one hint: a dark bubble, as wide as its text needs. Its label is named "tooltip".
import QtQuick
import Kavrel.Shell

TooltipHelper {
    id: bubble
    height: row.height + 3 * Theme.unit
    icon: symbol
    text: label
    width: parent ? parent.width : 0

    Surface {
        anchors.centerIn: parent
        height: parent.height
        radius: Theme.radius
        tint: "overlay"
        width: row.width + 2 * Theme.margin
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 1.5 * Theme.unit

        Icon {
            id: symbol
            tint: "overlay.accent"
            y: (row.height - height) / 2
        }
        TextLabel {
            id: label
            elide: Text.ElideNone
            height: Math.max(implicitHeight, Theme.iconSize)
            objectName: "tooltip"
            tint: "overlay.text"
            verticalAlignment: Text.AlignVCenter
            width: Math.min(Math.ceil(measure.advanceWidth) + 2, bubble.width - 2 * Theme.margin - x)
        }
    }
    TextMetrics {
        id: measure
        font: label.font
        text: label.text
    }

    NumberAnimation on opacity  {
        duration: Theme.duration
        from: 0
        to: 1
    }
}
