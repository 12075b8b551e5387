// The app's mark: four tiles on teal, one of them being laid.
import QtQuick

Surface {
    implicitHeight: 36
    implicitWidth: 36
    radius: 10
    tint: "accent"

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 2

        Repeater {
            model: ["surface", "warning", "accent.light", "surface"]

            Surface {
                required property string modelData

                height: 9
                radius: 2
                rotation: modelData === "warning" ? 20 : 0
                tint: modelData
                width: 9
            }
        }
    }
}
