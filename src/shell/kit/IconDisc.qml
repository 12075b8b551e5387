// A large symbol on a soft disc, which heads a dialog or a notice: `IconDisc { name: "wifi_off"; alarming: true }`.
import QtQuick

Surface {
    property bool alarming: false
    property alias name: icon.name
    property real size: Theme.floatingSize

    implicitHeight: size
    implicitWidth: size
    radius: size / 2
    tint: alarming ? "danger.soft" : "accent.soft"

    Icon {
        id: icon
        anchors.centerIn: parent
        size: 2 * Math.round(parent.size / 4)
        tint: parent.alarming ? "danger" : "accent"
    }
}
