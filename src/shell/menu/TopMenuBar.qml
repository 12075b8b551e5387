// The main menu's top bar. It lies over WorkmodeScreen, and lets presses below itself through.
import QtQuick
import QtQuick.Layouts
import Kavrel.Shell

TopMenuUI {
    id: bar
    debugControl: egg
    kvConnectActivityIndicator: indicator

    AppNameText {
        id: appName
        translation: "{APP}"
    }
    RowLayout {
        height: Theme.barHeight
        spacing: 0
        width: bar.width - x - Theme.unit
        x: 1.5 * Theme.unit
        y: Theme.unit / 2

        Egg {
            id: egg
            implicitHeight: Theme.touchSize
            implicitWidth: Theme.touchSize

            AppLogo {
                anchors.centerIn: parent
            }
            MouseArea {
                Accessible.name: appName.text
                Accessible.role: Accessible.Graphic
                anchors.fill: parent
                objectName: "eggButton"

                onClicked: egg.OnEggButtonClick()
            }
        }
        TextLabel {
            Layout.fillWidth: true
            leftPadding: Theme.unit / 2
            objectName: "appName"
            role: TextLabel.Title
            text: appName.text
            wrapMode: Text.NoWrap
        }
        IconButton {
            iconName: "devices"
            objectName: "sessionButton"
            text: qsTr("Desktop session")

            onClicked: bar.OnKvConnectButtonClick()

            Surface {
                id: indicator

                // Set by the bar: whether the session service found the session when it was last asked.
                property bool answering: true
                readonly property string text: answering ? qsTr("Connected") : qsTr("Not reachable")

                Accessible.name: text
                Accessible.role: Accessible.Indicator
                border.color: Theme.color("background")
                border.width: 2
                height: width
                objectName: "sessionIndicator"
                radius: width / 2
                tint: answering ? "success" : "warning"
                visible: false
                width: 14
                x: parent.width - width - 5
                y: 7
            }
        }
        IconButton {
            iconName: "qr_code_scanner"
            objectName: "scanButton"
            text: qsTr("Scan a code")

            onClicked: bar.OnScanQrCodeButtonClick()
        }
        IconButton {
            iconName: "help_outline"
            objectName: "helpButton"
            text: qsTr("Help")

            onClicked: bar.OnHelpButtonClick()
        }
    }
}
