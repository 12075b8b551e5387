// Shows that something is under way, and turns only while it is visible: `Spinner { size: 24; tint: "overlay.text" }`.
import QtQuick

Item {
    id: spinner

    property real size: Theme.touchSize
    property string tint: "accent"

    Accessible.name: qsTr("Loading")
    Accessible.role: Accessible.Animation
    implicitHeight: size
    implicitWidth: size

    Item {
        anchors.centerIn: parent

        Repeater {
            model: 10

            Surface {
                required property int index

                height: width
                opacity: (index + 1) / 10
                radius: width / 2
                tint: spinner.tint
                width: spinner.size * (0.09 + 0.008 * index)
                x: 0.4 * spinner.size * Math.cos(index * Math.PI / 5) - width / 2
                y: 0.4 * spinner.size * Math.sin(index * Math.PI / 5) - width / 2
            }
        }

        NumberAnimation on rotation  {
            duration: 1100
            from: 0
            loops: Animation.Infinite
            running: spinner.visible
            to: 360
        }
    }
}
