// Says, in the middle of a page, why it shows no items.
import QtQuick
import Kavrel.Shell

Column {
    property alias alarming: disc.alarming
    property alias iconName: disc.name
    property alias text: detail.text
    property alias title: title.text

    anchors.centerIn: parent
    spacing: Theme.unit
    width: parent.width - 2 * Theme.largeMargin

    IconDisc {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.mainActionSize
    }
    TextLabel {
        id: title
        horizontalAlignment: Text.AlignHCenter
        role: TextLabel.Heading
        topPadding: Theme.unit
        width: parent.width
    }
    TextLabel {
        id: detail
        horizontalAlignment: Text.AlignHCenter
        tint: "text.muted"
        width: parent.width
    }
}
