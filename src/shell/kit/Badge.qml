// A small count on a teal dot: `Badge { text: "3" }`.
import QtQuick

Surface {
    readonly property alias label: label
    property alias text: label.text

    implicitHeight: 20
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 1.5 * Theme.unit)
    radius: height / 2
    tint: "accent"

    TextLabel {
        id: label
        anchors.centerIn: parent
        font.weight: Font.DemiBold
        role: TextLabel.Caption
        tint: "text.onAccent"
    }
}
