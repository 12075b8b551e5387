// The looks of a RotationPanel: the drum (named "rotationDrum") and a button that closes it ("closeButton").
//     TileRotationUI { id: rotation; anchors.fill: parent; visible: false
//         RotationSheet { panel: rotation; title: qsTr("Turn the tiles") } }
import QtQuick
import QtQuick.Layouts
import Kavrel.Modes
import Kavrel.Shell

BottomSheet {
    id: sheet

    required property RotationPanel panel

    onCloseClicked: panel.OnBackButtonClick()

    RollerDrum {
        Layout.fillWidth: true
        objectName: "rotationDrum"

        onValueChanged: value => sheet.panel.OnDrumValueChanged(value)
    }
}
