// A sheet at the bottom of its parent, which it fills. Its children stand in a ColumnLayout under the `title`.
// Show and hide it with `visible`. It never closes itself: `closeClicked` comes from its close button (named
// "closeButton") and, when it is `modal`, from a click beside it. A sheet that is not modal leaves the camera usable.
import QtQuick
import QtQuick.Layouts

Item {
    id: root

    readonly property alias closeButton: close
    default property alias content: column.data
    property bool modal: false
    readonly property alias sheetHeight: sheet.height
    property alias title: title.text

    signal closeClicked

    anchors.fill: parent

    Scrim {
        visible: root.modal

        onClicked: root.closeClicked()
    }
    Surface {
        id: sheet
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.unit
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(scroller.y + column.implicitHeight + Theme.margin, root.height - 2 * Theme.unit)
        radius: Theme.largeRadius
        width: Math.min(root.width - 2 * Theme.unit, Theme.sheetWidth)

        Shadow {
        }
        PressBlocker {
        }
        TextLabel {
            id: title
            anchors.right: close.left
            anchors.left: parent.left
            anchors.leftMargin: Theme.largeMargin
            anchors.verticalCenter: close.verticalCenter
            role: TextLabel.Title
            wrapMode: Text.NoWrap
        }
        IconButton {
            id: close
            anchors.margins: Theme.unit
            anchors.right: parent.right
            anchors.top: parent.top
            iconName: "close"
            objectName: "closeButton"
            text: qsTr("Close")

            onClicked: root.closeClicked()
        }
        Flickable {
            id: scroller
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive
            contentHeight: column.implicitHeight
            height: sheet.height - y - Theme.margin
            interactive: contentHeight > height + 1
            width: sheet.width - 2 * x
            x: Theme.margin
            y: Theme.barHeight

            ColumnLayout {
                id: column
                spacing: Theme.unit
                width: scroller.width
            }
        }
    }
    Entrance {
        target: sheet
    }
}
