// The opaque background of a full-screen page. It swallows presses.
import QtQuick

Surface {
    anchors.fill: parent
    tint: "background"

    PressBlocker {
    }
}
