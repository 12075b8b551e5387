// Dims and blocks everything behind a sheet or dialog. `clicked` tells of a click beside it.
import QtQuick

Surface {
    id: scrim

    signal clicked

    anchors.fill: parent
    tint: "scrim"

    PressBlocker {
        onClicked: scrim.clicked()
    }
}
