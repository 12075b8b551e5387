// A LoadingOverlay's panel for a wait of unknown length: a spinner and `text` over the dimmed screen.
import QtQuick
import QtQuick.Layouts
import Kavrel.Core
import Kavrel.Shell

InfiniteLoadingPanel {
    id: panel
    anchors.fill: parent
    objectName: "loadingPanel"

    DialogCard {
        Accessible.name: panel.text

        Spinner {
            Layout.alignment: Qt.AlignHCenter
        }
        TextLabel {
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit
            horizontalAlignment: Text.AlignHCenter
            role: TextLabel.Heading
            text: panel.text
        }
    }
}
