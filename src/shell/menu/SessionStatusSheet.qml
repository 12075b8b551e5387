// The sheet that opens over the main menu while a desktop session is followed.
import QtQuick
import QtQuick.Layouts
import Kavrel.Shell

KvConnectStatusUI {
    id: panel
    objectName: "sessionPanel"
    visible: false

    BottomSheet {
        modal: true
        title: qsTr("Kavrel Connect")

        onCloseClicked: panel.OnBackButtonClick()

        RowLayout {
            Layout.margins: Theme.unit
            Layout.topMargin: 0
            spacing: Theme.margin

            IconDisc {
                name: "devices"
            }
            Column {
                Layout.fillWidth: true
                spacing: 2

                TextLabel {
                    role: TextLabel.Heading
                    text: qsTr("Connected to your desktop")
                    width: parent.width
                }
                TextLabel {
                    text: qsTr("While you try tiles, the floor follows the tile and grout that you choose there.")
                    tint: "text.muted"
                    width: parent.width
                }
            }
        }
        Divider {
            Layout.fillWidth: true
        }
        LinkRow {
            Layout.fillWidth: true
            iconName: "public"
            objectName: "orluneButton"
            text: qsTr("Plan online with Orlune")

            onClicked: panel.OnOrluneLinkButtonClick()
        }
        LinkRow {
            Layout.fillWidth: true
            iconName: "help_outline"
            objectName: "sessionHelpButton"
            text: qsTr("Help")

            onClicked: panel.OnHelpLinkButtonClick()

            DebugOnlyUI {
            }
        }
        RowLayout {
            spacing: Theme.unit

            SecondaryButton {
                Layout.fillWidth: true
                objectName: "disconnectButton"
                text: qsTr("Disconnect")

                onClicked: panel.OnDisconnectButtonClick()
            }
            PrimaryButton {
                Layout.fillWidth: true
                iconName: "qr_code_scanner"
                objectName: "newConnectionButton"
                text: qsTr("New connection")

                onClicked: panel.OnNewConnectionButtonClick()
            }
        }
    }
}
