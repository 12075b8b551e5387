// A tab with an `iconName` over its `text`, underlined while `checked`. Of its siblings only one is.
import QtQuick
import Kavrel.Shell

SkinnedButton {
    id: control
    Accessible.role: Accessible.PageTab
    autoExclusive: true
    checkable: true
    implicitHeight: Theme.barHeight
    implicitWidth: label.implicitWidth + 2 * Theme.margin
    radius: Theme.smallRadius

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        width: parent.width

        Icon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            name: control.iconName
            tint: ""
        }
        TextLabel {
            id: label
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            role: TextLabel.Caption
            text: control.text
            tint: ""
            visible: text !== ""
            width: parent.width
            wrapMode: Text.NoWrap
        }
    }
    Surface {
        id: underline
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 3
        radius: 1.5
        tint: "accent"
        width: Theme.touchSize
    }
    ToggleExtension {
        checkGraphic: underline
    }
    ToggleExtensionColorSchemaApplier {
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("accent", "text.muted")
            targetGraphic: icon
        }
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("accent", "text.muted")
            targetGraphic: label
        }
    }
}
