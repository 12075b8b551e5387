// Fills its parent and swallows the presses that no control above it takes, so they do not count as taps on the AR view.
import QtQuick

MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent
    hoverEnabled: true
}
