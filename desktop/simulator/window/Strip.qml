import QtQuick
import Kavrel.Simulator

// What a person would do with their hands and feet, beside the phone's screen.
Flickable {
    id: strip

    required property SimulatedSystem system
    required property PictureTray pictures

    signal turned

    width: 176
    contentHeight: column.height + 12
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        x: 12
        width: strip.width - 24
        spacing: 4

        StripHeading {
            text: "Phone"
        }

        StripButton {
            objectName: "turnPhoneButton"
            glyph: "screen_rotation"
            text: "Turn"
            onClicked: strip.turned()
        }

        StripButton {
            objectName: "networkSwitch"
            glyph: checked ? "wifi" : "wifi_off"
            text: checked ? "Network on" : "Network off"
            checked: strip.system.online
            onClicked: strip.system.online = !checked
        }

        StripButton {
            objectName: "cameraPermissionSwitch"
            glyph: checked ? "photo_camera" : "no_photography"
            text: checked ? "Camera allowed" : "Camera blocked"
            checked: strip.system.cameraAllowed
            onClicked: strip.system.cameraAllowed = !checked
        }

        StripField {
            id: link

            objectName: "linkField"
            label: "Link"
            onAccepted: strip.system.ActivateLink(text)
        }

        StripButton {
            objectName: "openLinkButton"
            glyph: "link"
            text: "Open the link"
            enabled: link.text !== ""
            onClicked: link.accepted()
        }

        StripHeading {
            text: "Move"
        }

        Repeater {
            model: [["W A S D", "walk"], ["Q  E", "lower, lift"], ["Right drag", "look"], ["Left click", "tap"], ["Esc", "back"]]

            StripText {
                required property var modelData

                text: modelData[0]
                font.weight: Font.DemiBold

                StripText {
                    horizontalAlignment: Text.AlignRight
                    color: "#8b9a9e"
                    text: parent.modelData[1]
                }
            }
        }

        StripHeading {
            text: "Picture"
        }

        Repeater {
            model: strip.pictures.names

            StripButton {
                required property int index
                required property string modelData

                objectName: "pictureChoice"
                glyph: index === strip.pictures.current ? "radio_button_checked" : "radio_button_unchecked"
                text: modelData
                onClicked: strip.pictures.current = index
            }
        }

        StripButton {
            objectName: "openPictureButton"
            glyph: "folder_open"
            text: "From a file…"
            onClicked: {
                fileDialog.setSource("PictureFileDialog.qml", {
                        "pictures": strip.pictures
                    });
                fileDialog.item.open();
            }

            Loader {
                id: fileDialog
            }
        }

        StripHeading {
            text: "With the picture"
        }

        StripButton {
            objectName: "holdPictureButton"
            glyph: "pan_tool"
            text: checked ? "Take it away" : "Hold it up"
            enabled: strip.pictures.current >= 0
            checked: strip.pictures.holding
            onClicked: strip.pictures.holding = !checked
        }

        StripField {
            objectName: "pictureWidthField"
            label: "Width in mm"
            text: Math.round(strip.pictures.width * 1000)
            onTextEdited: if (acceptableInput)
                strip.pictures.width = Number(text) / 1000

            validator: RegularExpressionValidator {
                regularExpression: /[1-9]\d{0,3}/
            }
        }

        StripButton {
            objectName: "layPictureButton"
            glyph: "vertical_align_bottom"
            text: "Lay it down"
            enabled: strip.pictures.current >= 0
            onClicked: strip.pictures.LayDown()
        }

        StripText {
            objectName: "pictureProblem"
            visible: text !== ""
            color: "#ffb4a2"
            text: strip.pictures.problem
        }
    }
}
