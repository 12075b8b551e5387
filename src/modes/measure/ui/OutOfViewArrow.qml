// An arrow that circles the middle of the screen, and what it means.
import QtQuick
import Kavrel.Measure
import Kavrel.Shell

OutOfViewIndicatorUI {
    arrowParent: dial
    outOfViewIndicatorContainer: indicator

    Item {
        id: indicator

        anchors.centerIn: parent
        height: width
        objectName: "outOfViewIndicator"
        visible: false
        width: 2 * (Math.max(hint.width / 2, Theme.barHeight) + Theme.touchSize + Theme.unit)

        OverlayLabel {
            id: hint

            anchors.centerIn: parent
            text: qsTr("Aim at the floor")
        }
        Item {
            id: dial

            anchors.fill: parent
            objectName: "outOfViewArrow"

            Surface {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                height: width
                // The icon is made for whole pixels, and turns smoothly only as a picture.
                layer.enabled: true
                layer.smooth: true
                radius: width / 2
                tint: "overlay"
                width: Theme.touchSize

                Icon {
                    anchors.centerIn: parent
                    name: "arrow_downward"
                    tint: "overlay.accent"
                }
            }
        }
    }
}
