// A centred symbol, `title` and `message`, each optional, over any children: an empty list, an error, a result.
// Give it a width. It has no background.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    property alias alarming: disc.alarming
    property alias iconName: disc.name
    property alias message: message.text
    property alias title: title.text

    spacing: Theme.unit

    IconDisc {
        id: disc
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.unit
        visible: name !== ""
    }
    TextForcedHeight {
        id: title
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        role: TextLabel.Title
        visible: text !== ""
    }
    TextForcedHeight {
        id: message
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        tint: "text.muted"
        visible: text !== ""
    }
}
