// A soft shadow under the rounded rectangle that it is declared in. It needs no shader.
import QtQuick

Surface {
    anchors.bottomMargin: -4
    anchors.fill: parent
    anchors.margins: -2
    anchors.topMargin: -1
    radius: parent.radius + 2
    tint: "shadow"
    z: -1
}
