// A white pill that holds SegmentButtons side by side; it reads well over the camera too.
//     SegmentedToggle {
//         SegmentButton { objectName: "leftToggle"; text: qsTr("Floor"); checked: true }
//         SegmentButton { objectName: "rightToggle"; text: qsTr("Corner") }
//     }
import QtQuick

Surface {
    default property alias segments: row.data

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth
    radius: height / 2

    Shadow {
    }
    PressBlocker {
    }
    Row {
        id: row
    }
}
