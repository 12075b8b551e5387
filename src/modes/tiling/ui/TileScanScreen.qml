import QtQuick
import Kavrel.Modes
import Kavrel.Tiling

ARTileQRScanUI {
    id: root
    visible: false

    ScanOverlay {
        hint: qsTr("Point the camera at a tile's QR code")
        panel: root
    }
}
