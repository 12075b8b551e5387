// A ModeSwitchUI with its looks, at the top centre of its parent. Hand it to the installer for its `Init`.
//     ModeSwitch { hideOnStart: false; leftText: qsTr("Floor"); rightText: qsTr("Corner") }
import QtQuick
import Kavrel.Core
import Kavrel.Shell

ModeSwitchUI {
    id: root

    property alias leftIcon: left.iconName
    property alias leftText: left.text
    property alias rightIcon: right.iconName
    property alias rightText: right.text

    anchors.horizontalCenter: parent.horizontalCenter
    height: pill.height
    leftToggle: left
    objectName: "modeSwitch"
    rightToggle: right
    width: pill.width
    y: Theme.margin + (Theme.floatingSize - height) / 2

    SegmentedToggle {
        id: pill
        SegmentButton {
            id: left
            checked: true
            objectName: "leftToggle"

            onCheckedChanged: root.OnLeftButtonClick(checked)
        }
        SegmentButton {
            id: right
            objectName: "rightToggle"

            onCheckedChanged: root.OnRightButtonClick(checked)
        }
    }
}
