// Holds a card's place until the list arrives.
import QtQuick
import Kavrel.Shell

Surface {
    border.color: Theme.color("outline")
    objectName: "skeletonCell"
    radius: Theme.radius

    Column {
        anchors.fill: parent
        anchors.margins: Theme.unit
        spacing: 1.25 * Theme.unit

        Surface {
            height: width
            radius: Theme.smallRadius
            tint: "background"
            width: parent.width
        }
        Repeater {
            model: [0.6, 0.35]

            Surface {
                required property real modelData

                height: 1.25 * Theme.unit
                radius: height / 2
                tint: "background"
                width: modelData * parent.width
                x: Theme.unit / 2
            }
        }
    }
}
