// The filled button of a screen's main choice, with `text` and an optional `iconName`.
// For one that deletes, set `skin: "destructive"`.
import QtQuick

TextButton {
    skin: "primary"
}
