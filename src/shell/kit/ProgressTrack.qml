// A progress bar; `fillAmount` runs from 0 to 1. Give it a width.
import QtQuick

Surface {
    property real fillAmount: 0

    Accessible.name: Math.round(100 * fillAmount) + " %"
    Accessible.role: Accessible.ProgressBar
    implicitHeight: Theme.unit
    implicitWidth: 4 * Theme.touchSize
    radius: height / 2
    tint: "accent.soft"

    Surface {
        height: parent.height
        radius: parent.radius
        tint: "accent"
        visible: parent.fillAmount > 0
        width: Math.max(height, parent.width * Math.min(parent.fillAmount, 1))
    }
}
