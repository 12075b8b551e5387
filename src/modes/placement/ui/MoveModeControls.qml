// What is on the screen while an object follows its centre: a hint, and the way out ("exitMoveModeButton").
import QtQuick
import Kavrel.Modes
import Kavrel.Placement
import Kavrel.Shell

Item {
    id: controls

    required property ARPlaceUI screen
    readonly property alias tooltips: tooltips

    anchors.fill: parent
    objectName: "moveModePanel"

    TooltipLayer {
        id: tooltips
        anchors.fill: parent
        topInset: Theme.margin
    }
    ExitButton {
        iconName: controls.screen.placingNewObject ? "close" : "check"
        objectName: "exitMoveModeButton"
        text: controls.screen.placingNewObject ? qsTr("Cancel") : qsTr("Done")

        onClicked: controls.screen.OnExitMoveModeButtonClick()
    }
}
