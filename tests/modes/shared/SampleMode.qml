// A work mode made of nothing but the shared parts.
import QtQuick
import Kavrel.Core
import Kavrel.Modes
import Kavrel.Shell

Item {
    id: root

    required property QRScanUIBase scanPanel

    ModeScreen {
        id: main
        anchors.fill: parent

        ModeFrame {
            screen: main

            actions: FloatingButton {
                captioned: true
                iconName: "visibility"
                text: "Preview"
            }
            contextActions: [
                FloatingButton {
                    captioned: true
                    iconName: "open_with"
                    text: "Move"
                },
                FloatingButton {
                    captioned: true
                    iconName: "delete"
                    text: "Delete"
                }
            ]
            tools: FloatingButton {
                captioned: true
                iconName: "tune"
                text: "Options"
            }
        }
        ModeSwitch {
            leftText: "Floor"
            rightText: "Corner"
        }
    }
    ScanOverlay {
        panel: root.scanPanel
        parent: root.scanPanel
    }
    RotationPanel {
        id: rotation
        anchors.fill: parent
        visible: false

        RotationSheet {
            panel: rotation
            title: "Turn the tiles"
        }
    }
    LoadingOverlay {
        anchors.fill: parent
        errorPanel: error

        WaitingCard {
            text: "Loading the tile"
        }
        ProgressCard {
            text: "Downloading the project"
        }
        NoticeToast {
            text: "The room is ready"
        }
        ErrorToast {
            id: error
        }
    }
}
