// What is on the screen while an object follows its centre: a hint, and the way out ("exitMoveModeButton").
import QtQuick
import Kavrel.Placement
import Kavrel.Shell

Item {
    id: controls

    readonly property bool landscape: width > height
    required property ARPlaceUI screen
    readonly property alias tooltips: tooltips

    anchors.fill: parent
    objectName: "moveModePanel"

    TooltipLayer {
        id: tooltips
        anchors.fill: parent
        topInset: Theme.largeMargin
    }
    FloatingButton {
        captioned: true
        iconName: controls.screen.placingNewObject ? "close" : "check"
        objectName: "exitMoveModeButton"
        text: controls.screen.placingNewObject ? qsTr("Cancel") : qsTr("Done")
        x: controls.landscape ? controls.width - width - 2 * Theme.margin : (controls.width - width) / 2
        y: controls.landscape ? (controls.height - height) / 2 : controls.height - height - 2 * Theme.largeMargin

        onClicked: controls.screen.OnExitMoveModeButtonClick()
    }
}
