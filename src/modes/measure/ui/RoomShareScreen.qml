// The sheet with the uploaded room's pin. "pinHint" appears when the pin has arrived.
import QtQuick
import QtQuick.Layouts
import Kavrel.Measure
import Kavrel.Modes
import Kavrel.Shell

ARMeasureShareUI {
    id: root

    readonly property bool failed: progress === ARMeasureShareUI.Failed
    readonly property bool shared: progress === ARMeasureShareUI.Shared

    codeCopiedButton: copied
    copyButton: copy
    errorPanel: error
    objectName: "sharePanel"
    pinCode: pin
    visible: false

    BottomSheet {
        id: sheet

        modal: true
        title: qsTr("Share the room")

        onCloseClicked: root.OnBackButtonClick()

        TextLabel {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.unit
            Layout.rightMargin: Theme.unit
            objectName: root.shared ? "pinHint" : "uploadStatus"
            text: root.shared ? qsTr("Enter this pin on the online platform to plan with your room.") : root.failed ? qsTr("Your room is still here. Close this and share it again.") : qsTr("Uploading your room")
            tint: "text.muted"
        }
        Surface {
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit
            implicitHeight: Math.max(Theme.mainActionSize, pin.height + 2 * Theme.margin)
            radius: Theme.radius
            tint: "surface.sunken"

            TextLabel {
                id: pin

                anchors.centerIn: parent
                font.letterSpacing: Theme.unit / 2
                horizontalAlignment: Text.AlignHCenter
                objectName: "pinCode"
                role: TextLabel.Display
                tint: root.shared ? "accent" : "text.muted"
                width: parent.width - 2 * Theme.margin
            }
            Spinner {
                anchors.right: parent.right
                anchors.rightMargin: Theme.largeMargin
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.iconSize
                visible: !root.shared && !root.failed
            }
        }
        PrimaryButton {
            id: copy

            Layout.fillWidth: true
            Layout.topMargin: Theme.unit
            enabled: root.shared
            iconName: "content_copy"
            objectName: "copyButton"
            text: qsTr("Copy pin")

            onClicked: root.OnCopyCodeButtonClick()
        }
        SecondaryButton {
            id: copied

            Layout.fillWidth: true
            Layout.topMargin: Theme.unit
            iconName: "check"
            objectName: "codeCopiedButton"
            text: qsTr("Copied")
            visible: false
        }
    }
    ErrorToast {
        id: error

        text: qsTr("The upload failed. Check your connection and try again.")
        visible: false
        y: root.height - sheet.sheetHeight - height - Theme.margin
    }
}
