// The looks of a QRScanUIBase: a frame to hold the code in, a `hint`, and a button that leaves ("exitScanButton").
//     ARTileQRScanUI { id: scan; anchors.fill: parent; visible: false
//         ScanOverlay { panel: scan; hint: qsTr("Point the camera at a tile's QR code") } }
import QtQuick
import Kavrel.Core
import Kavrel.Shell

Item {
    id: overlay

    property string hint: qsTr("Point the camera at a QR code")
    readonly property bool landscape: width > height
    required property QRScanUIBase panel

    anchors.fill: parent
    objectName: "scanPanel"

    PressBlocker {
    }
    ScanFrame {
        id: frame
        anchors.centerIn: parent
    }
    Surface {
        anchors.bottom: frame.top
        anchors.bottomMargin: overlay.landscape ? Theme.margin : Theme.largeMargin
        anchors.horizontalCenter: parent.horizontalCenter
        height: label.height + 2 * Theme.unit
        radius: Theme.radius
        tint: "overlay"
        width: label.contentWidth + 2 * Theme.margin

        TextLabel {
            id: label
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            role: TextLabel.Strong
            text: overlay.hint
            tint: "overlay.text"
            width: overlay.width - 4 * Theme.margin
        }
    }
    ExitButton {
        objectName: "exitScanButton"
        text: qsTr("Cancel")

        onClicked: overlay.panel.OnExitScanButtonClick()
    }
}
