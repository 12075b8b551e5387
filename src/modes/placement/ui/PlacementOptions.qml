// The options sheet. It leaves the camera in view, so that each choice shows at once.
import QtQuick
import QtQuick.Layouts
import Kavrel.Placement
import Kavrel.Shell

ARPlaceOptionsUI {
    id: panel
    anchors.fill: parent
    highQualityToggle: high
    lowQualityToggle: low
    mediumQualityToggle: medium
    objectName: "optionsPanel"
    occlussionToggle: occlusion
    rotateToWallToggle: rotateToWall
    snapToWallToggle: snapToWall

    BottomSheet {
        // In landscape it keeps to the right, beside the object at the centre.
        anchors.leftMargin: Math.max(0, panel.width - panel.height)
        title: qsTr("Options")

        onCloseClicked: panel.OnCloseButtonClick()

        RowLayout {
            Layout.leftMargin: Theme.unit

            TextLabel {
                Layout.fillWidth: true
                text: qsTr("Quality")
            }
            SegmentedToggle {
                SegmentButton {
                    id: low
                    objectName: "lowQualityToggle"
                    text: qsTr("Low")

                    onToggled: panel.OnQualityValueChanged(0)
                }
                SegmentButton {
                    id: medium
                    objectName: "mediumQualityToggle"
                    text: qsTr("Medium")

                    onToggled: panel.OnQualityValueChanged(1)
                }
                SegmentButton {
                    id: high
                    objectName: "highQualityToggle"
                    text: qsTr("High")

                    onToggled: panel.OnQualityValueChanged(2)
                }
            }
        }
        ToggleSwitch {
            id: occlusion
            Layout.fillWidth: true
            objectName: "occlusionToggle"
            text: qsTr("Hide objects behind real things")

            onToggled: panel.OnOcclusionToggleChanged(checked)
        }
        ToggleSwitch {
            id: snapToWall
            Layout.fillWidth: true
            objectName: "snapToWallToggle"
            text: qsTr("Snap to walls")

            onToggled: panel.OnSnapToWallToggleChanged(checked)
        }
        ToggleSwitch {
            id: rotateToWall
            Layout.fillWidth: true
            objectName: "rotateToWallToggle"
            text: qsTr("Align with walls")

            onToggled: panel.OnRotateToWallToggleChange(checked)
        }
    }
}
