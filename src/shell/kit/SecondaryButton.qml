// A softly filled button beside the main one, with `text` and an optional `iconName`.
// Over the camera, set `skin: "raised"`.
import QtQuick

TextButton {
    skin: "secondary"
}
