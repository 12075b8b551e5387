// The main menu's code scanner: the camera's picture with a frame to aim with, or the notice of a refused permission.
import QtQuick
import QtQuick.Layouts
import Kavrel.Shell

CameraUI {
    id: overlay

    readonly property bool landscape: width > height

    debugSessionId: "https://app.kavrel.example/qr?s=7c1e5a90"
    defaultCameraUI: scanner
    image: picture
    objectName: "cameraOverlay"
    permissionErrorCameraUI: refusal
    ratioFitter: fitter
    tooltips: hints
    visible: false

    Backdrop {
        tint: refusal.visible ? "background" : "camera"
    }
    Item {
        id: scanner
        anchors.fill: parent

        CameraPicture {
            id: picture
            anchors.centerIn: parent
            objectName: "cameraPicture"
            // It is fitted to the screen's short side; this makes it cover the long one too.
            scale: Math.max(1, Math.max(overlay.width, overlay.height) / Math.max(1, width))
            visible: false

            AspectRatioFitter {
                id: fitter
                aspectMode: AspectRatioFitter.HeightControlsWidth
            }
        }
        ScanFrame {
            id: frame
            anchors.centerIn: parent
        }
        OverlayLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: frame.bottom
            anchors.topMargin: Theme.largeMargin
            text: overlay.mode === CameraUI.KavrelConnect ? qsTr("Scan the session code") : qsTr("Scan a tile or project code")
        }
        FloatingButton {
            iconName: "arrow_back"
            objectName: "backButton"
            text: qsTr("Back")
            x: Theme.margin
            y: Theme.margin

            onClicked: overlay.OnBackButtonClick()
        }
        FloatingButton {
            anchors.margins: Theme.margin
            anchors.right: parent.right
            anchors.top: parent.top
            iconName: "bug_report"
            objectName: "debugButton"
            text: qsTr("Join the test session")

            onClicked: overlay.OnDebugButtonClick()

            DebugOnlyUI {
            }
        }
    }
    // Beside the scanner rather than in it, so that the hints wait out a refusal.
    TooltipLayer {
        id: hints
        height: parent.height
        opacity: scanner.visible ? 1 : 0
        width: overlay.landscape ? frame.x : parent.width
    }
    Item {
        id: refusal
        anchors.fill: parent
        objectName: "permissionPanel"
        visible: false

        AppNameText {
            id: reason
            translation: qsTr("{APP} needs the camera to read codes. Allow access in the settings, then come back here.")
        }
        TopBar {
            onBackClicked: overlay.OnBackButtonClick()
        }
        Notice {
            anchors.centerIn: parent
            iconName: "no_photography"
            message: reason.text
            title: qsTr("Camera access is off")
            width: Math.min(parent.width - 2 * Theme.largeMargin, Theme.dialogWidth)

            PrimaryButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.margin
                objectName: "adjustPermissionButton"
                text: qsTr("Allow camera access")

                onClicked: overlay.OnAdjustPermissionButtonClick()
            }
        }
    }
}
