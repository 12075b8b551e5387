import QtQuick
import Kavrel.Simulator

// The permission dialog, the app's settings page and the share sheet of the simulated system.
Rectangle {
    id: dialogs

    required property SimulatedSystem system

    color: "#99000000"

    component Title: StripText {
        bottomPadding: 4
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    component Line: StripText {
        visible: text !== ""
        font.pixelSize: 14
    }
    component Choice: StripButton {
        implicitHeight: 48
        leftPadding: 16
    }
    component Page: Column {
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 8
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: Math.min(parent.width - 32, 400)
        height: (permission.visible ? permission : settings.visible ? settings : share).height + 48
        radius: 24
        color: "#1d2326"

        Page {
            id: permission

            objectName: "permissionDialog"
            visible: dialogs.system.dialog === SimulatedSystem.Permission

            Title {
                text: "Allow Kavrel AR to take pictures and record video?"
            }

            Choice {
                objectName: "allowCameraButton"
                glyph: "check"
                text: "Allow"
                checked: true
                onClicked: dialogs.system.AnswerPermission(true)
            }

            Choice {
                objectName: "denyCameraButton"
                glyph: "block"
                text: "Don't allow"
                onClicked: dialogs.system.AnswerPermission(false)
            }
        }

        Page {
            id: settings

            objectName: "systemSettings"
            visible: dialogs.system.dialog === SimulatedSystem.Settings

            Title {
                text: "Settings: Kavrel AR"
            }

            Choice {
                objectName: "settingsCameraSwitch"
                glyph: checked ? "toggle_on" : "toggle_off"
                text: checked ? "Camera: allowed" : "Camera: not allowed"
                checked: dialogs.system.cameraAllowed
                onClicked: dialogs.system.cameraAllowed = !checked
            }

            Choice {
                objectName: "closeSettingsButton"
                glyph: "arrow_back"
                text: "Back to the app"
                onClicked: dialogs.system.CloseDialog()
            }
        }

        Page {
            id: share

            objectName: "shareSheet"
            visible: dialogs.system.dialog === SimulatedSystem.Share

            Title {
                objectName: "sharedSubject"
                text: dialogs.system.shared.subject || "Share"
            }

            Image {
                width: parent.width
                height: dialogs.height / 4
                visible: status === Image.Ready
                source: dialogs.system.shared.file
                cache: false
                mipmap: true
                fillMode: Image.PreserveAspectFit
            }

            Line {
                objectName: "sharedFile"
                color: "#8b9a9e"
                text: dialogs.system.shared.fileName
            }

            Line {
                objectName: "sharedText"
                text: dialogs.system.shared.text
            }

            Line {
                objectName: "sharedUrl"
                color: "#6fd3cc"
                text: dialogs.system.shared.url
            }

            Choice {
                objectName: "closeShareSheetButton"
                glyph: "close"
                text: "Close"
                onClicked: dialogs.system.CloseDialog()
            }
        }
    }
}
