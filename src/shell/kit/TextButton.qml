// A button without a fill, for the least important choice: `TextButton { text: qsTr("Cancel"); iconName: "close" }`.
import QtQuick

SkinnedButton {
    id: control
    horizontalPadding: skin === "flat" ? Theme.margin : Theme.largeMargin

    contentItem: ButtonContent {
        control: control
    }
}
