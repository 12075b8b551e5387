import QtQuick
import Kavrel.Modes
import Kavrel.Plan

ARPlanQRScanUI {
    id: root
    visible: false

    ScanOverlay {
        hint: qsTr("Point the camera at a project's QR code")
        panel: root
    }
}
