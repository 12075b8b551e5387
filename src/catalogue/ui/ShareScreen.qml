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
            id: frame
            Layout.bottomMargin: Theme.unit
            Layout.fillWidth: true
            radius: Theme.radius
            tint: "background"

            AspectRatioFitter {
                id: frameRatio
                aspectRatio: screen.width > screen.height ? 2.4 : 1.25
            }
            AspectRatioToLayoutElementMatcher {
                element: frame
                fitter: frameRatio
            }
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
            id: buttons
            spacing: Theme.unit
            visible: !screen.sharing

            // The progress takes the buttons' place, and the sheet must not jump when it does.
            SizeMatcher {
                source: buttons
                target: progress
            }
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
            id: progress
            Layout.fillWidth: true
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
