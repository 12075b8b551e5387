// A round white button over the camera: `FloatingButton { iconName: "home"; text: qsTr("Home") }`.
// With `captioned` its text stands under it, outside its own bounds: leave `Theme.largeMargin` of room.
import QtQuick
import Kavrel.Engine
import Kavrel.Shell

IconButton {
    id: control

    property bool captioned: false

    implicitHeight: implicitWidth
    implicitWidth: Theme.floatingSize
    skin: "raised"

    SelectableTweenAnimator {
        pressed: Tween {
            duration: 0.08
            property: "scale"
            target: control.background
            to: 0.92
        }
    }
    Loader {
        active: control.captioned
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: Theme.unit / 2

        sourceComponent: OverlayLabel {
            compact: true
            text: control.text
        }
    }

    background: Rectangle {
        radius: control.radius

        Shadow {
        }
    }
}
