// The share screen: a sheet with the item's picture, and the two buttons or the progress of the share.
import QtQuick
import QtQuick.Layouts
import Kavrel.Catalogue
import Kavrel.Core
import Kavrel.Shell

ShareUI {
    id: screen
    objectName: "shareScreen"
    preview: picture
    visible: false

    BottomSheet {
        modal: true
        title: screen.title

        onCloseClicked: screen.OnBackButtonClick()

        Surface {
            Layout.bottomMargin: Theme.unit
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(38 * Theme.unit, screen.height - 28 * Theme.unit)
            radius: Theme.radius
            tint: "background"

            RawImage {
                id: picture
                anchors.centerIn: parent
                height: Math.min(parent.height - 2 * Theme.margin, (parent.width - 2 * Theme.margin) / screen.previewAspectRatio)
                objectName: "sharePreview"
                radius: Theme.smallRadius
                width: height * screen.previewAspectRatio
            }
        }
        RowLayout {
            spacing: Theme.unit
            visible: !screen.sharing

            SecondaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "open_in_new"
                objectName: "itemLinkButton"
                text: qsTr("Open link")

                onClicked: screen.OpenUrlButtonClick()
            }
            PrimaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "share"
                objectName: "shareButton"
                text: qsTr("Share")

                onClicked: screen.OnShareButtonClick()
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            objectName: "sharingProgress"
            spacing: Theme.unit
            visible: screen.sharing

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Getting ready to share…")
                tint: "text.muted"
            }
            ProgressTrack {
                fillAmount: screen.progress
                width: parent.width
            }
        }
    }
}
