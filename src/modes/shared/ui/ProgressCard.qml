// A LoadingOverlay's panel with `text`, a progress bar and a button (named "cancelButton") over the dimmed screen.
import QtQuick
import QtQuick.Layouts
import Kavrel.Core
import Kavrel.Shell

ProgressBarLoadingPanel {
    id: panel
    anchors.fill: parent
    buttonText: qsTr("Cancel")
    objectName: "progressPanel"

    DialogCard {
        Accessible.name: panel.text
        iconName: "cloud_download"

        TextLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            role: TextLabel.Heading
            text: panel.text
        }
        ProgressTrack {
            Layout.bottomMargin: Theme.unit
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit
            fillAmount: panel.progress
        }
        SecondaryButton {
            Layout.fillWidth: true
            objectName: "cancelButton"
            text: panel.buttonText

            onClicked: panel.OnButtonClick()
        }
    }
}
