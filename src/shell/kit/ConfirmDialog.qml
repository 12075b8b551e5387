// Asks before something is done; `alarming` when it cannot be undone. It never closes itself.
//     ConfirmDialog { iconName: "delete"; title: ...; message: ...; confirmText: ...; onConfirmed: ...; onCancelled: ... }
// Its buttons are named "confirmButton" and "cancelButton".
import QtQuick
import QtQuick.Layouts

DialogCard {
    id: dialog

    property alias cancelText: cancel.text
    property alias confirmText: confirm.text

    signal cancelled
    signal confirmed

    onDismissed: cancelled()

    RowLayout {
        Layout.topMargin: Theme.margin
        spacing: Theme.unit

        SecondaryButton {
            id: cancel
            Layout.fillWidth: true
            objectName: "cancelButton"
            text: qsTr("Cancel")

            onClicked: dialog.cancelled()
        }
        PrimaryButton {
            id: confirm
            Layout.fillWidth: true
            objectName: "confirmButton"
            skin: dialog.alarming ? "destructive" : "primary"

            onClicked: dialog.confirmed()
        }
    }
}
