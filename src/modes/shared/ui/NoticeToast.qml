// A LoadingOverlay's panel for a short notice: `iconName` and `text` on a card. It leaves the hints at the top
// and the reticle in the middle free, and the screen around it stays usable.
import QtQuick
import Kavrel.Core
import Kavrel.Shell

StaticLoadingPanel {
    id: panel

    property alias alarming: disc.alarming
    property string iconName: "check"

    Accessible.name: text
    Accessible.role: Accessible.AlertMessage
    anchors.horizontalCenter: parent.horizontalCenter
    height: Math.max(disc.height, label.height) + 2 * Theme.margin
    objectName: "noticePanel"
    width: Math.min(parent.width - 2 * Theme.margin, Theme.sheetWidth, label.x + measure.advanceWidth + Theme.largeMargin)
    y: Math.round(Math.max(parent.height / 2 + Theme.largeMargin, parent.height - height - 4 * Theme.barHeight))

    Card {
        anchors.fill: parent

        Shadow {
        }
    }
    IconDisc {
        id: disc
        anchors.verticalCenter: parent.verticalCenter
        name: panel.iconName
        size: Theme.touchSize
        x: Theme.margin
    }
    TextLabel {
        id: label
        anchors.left: disc.right
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        role: TextLabel.Strong
        text: panel.text
    }
    TextMetrics {
        id: measure
        font: label.font
        text: label.text
    }
    Entrance {
        // Readable already in the frame that first draws what it tells of.
        from: 0.4
        target: panel
    }
}
