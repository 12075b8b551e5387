// A card in the middle of a dimmed screen, which it fills: a Notice (`iconName`, `title`, `message`, `alarming`)
// followed by its children in a ColumnLayout. Show and hide it with `visible`. `dismissed` tells of a click beside it.
import QtQuick

Item {
    id: root

    property alias alarming: notice.alarming
    default property alias content: notice.data
    property alias iconName: notice.iconName
    property alias message: notice.message
    property alias title: notice.title

    signal dismissed

    Accessible.name: title
    Accessible.role: Accessible.Dialog
    anchors.fill: parent

    Scrim {
        onClicked: root.dismissed()
    }
    Card {
        anchors.centerIn: parent
        border.width: 0
        height: notice.implicitHeight + 2 * Theme.largeMargin
        radius: Theme.largeRadius
        width: Math.min(root.width - 2 * Theme.largeMargin, Theme.dialogWidth)

        Notice {
            id: notice
            width: parent.width - 2 * x
            x: Theme.largeMargin
            y: Theme.largeMargin
        }
    }
    Entrance {
        target: root
    }
}
