// The hidden scene: Brommel jumps and Quimble blushes when they are tapped.
import QtQuick
import Kavrel.Engine
import Kavrel.Shell

Egg {
    id: egg
    brommelAnim: jump
    objectName: "eggScreen"
    quimbleAnim: blush

    Backdrop {
        tint: "art.waterSoft"
    }
    TopBar {
        title: qsTr("Bath time")

        onBackClicked: egg.OnBackButtonClick()
    }
    Item {
        id: bath
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.largeMargin
        height: 240
        width: 340

        Brommel {
            id: brommel
            x: 36
            y: 16

            Tween {
                id: jump
                duration: 0.6
                easing.type: Easing.SineCurve
                property: "y"
                to: -64
            }
            MouseArea {
                Accessible.name: qsTr("Brommel")
                Accessible.role: Accessible.Button
                anchors.fill: parent
                objectName: "brommelButton"

                onClicked: egg.OnBrommelClick()
            }
        }
        Quimble {
            rotation: 8
            x: 200
            y: 24

            Tween {
                id: blush
                duration: 1.2
                easing.type: Easing.SineCurve
                property: "color"
            }
            TweenColorSchemaApplier {
                color: "art.clay"
            }
            MouseArea {
                Accessible.name: qsTr("Quimble")
                Accessible.role: Accessible.Button
                anchors.fill: parent
                objectName: "quimbleButton"

                onClicked: egg.OnQuimbleClick()
            }
        }
        Row {
            id: waves

            property rect uvRect

            clip: true
            leftPadding: -28 * (uvRect.x % 1)
            spacing: -8
            width: 308
            x: 16
            y: 104

            Repeater {
                model: 13

                Surface {
                    height: 36
                    radius: 18
                    tint: "art.water"
                    width: 36
                }
            }
            TextureOffsetAnimator {
                image: waves
                speed: 0.01
            }
        }
        Blob {
            area: Qt.rect(60, 208, 20, 32)
            tint: "art.woodDark"
        }
        Blob {
            area: Qt.rect(260, 208, 20, 32)
            tint: "art.woodDark"
        }
        Blob {
            area: Qt.rect(12, 124, 316, 100)
            tint: "art.porcelain"
        }
        Blob {
            area: Qt.rect(12, 124, 316, 50)
            radius: 0
            tint: "art.porcelain"
        }
        Blob {
            area: Qt.rect(0, 120, 340, 20)
            tint: "accent"
        }
    }
    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bath.bottom
        anchors.topMargin: Theme.largeMargin
        horizontalAlignment: Text.AlignHCenter
        role: TextLabel.Heading
        text: qsTr("You found Brommel and Quimble. Give them a tap!")
        width: bath.width
    }
}
