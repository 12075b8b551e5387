// The icon and label of a button, centred side by side. Either may be empty.
import QtQuick

Item {
    id: content

    required property SkinnedButton control
    readonly property alias icon: icon
    readonly property alias label: label
    readonly property real labelX: control.iconName === "" ? 0 : icon.width + (label.text === "" ? 0 : control.spacing)

    implicitHeight: icon.height
    implicitWidth: labelX + Math.ceil(label.implicitWidth)

    Icon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        name: content.control.iconName
        size: 20
        tint: content.control.contentTint
        x: Math.round(Math.max(0, content.width - content.implicitWidth) / 2)
    }
    TextLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        role: TextLabel.Strong
        text: content.control.text
        tint: content.control.contentTint
        width: content.width - x
        wrapMode: Text.NoWrap
        x: icon.x + content.labelX
    }
}
