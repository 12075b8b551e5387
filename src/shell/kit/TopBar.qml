// The bar at the top of a page: a back button (named "backButton"), the `title`, and its children at the right.
//     TopBar { title: qsTr("Filters"); onBackClicked: ...; TextButton { text: qsTr("Clear all") } }
import QtQuick

Item {
    id: bar

    default property alias actions: actions.data
    readonly property alias backButton: back
    property alias title: title.text

    signal backClicked

    implicitHeight: Theme.barHeight
    implicitWidth: parent ? parent.width : 0

    IconButton {
        id: back
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        objectName: "backButton"
        text: qsTr("Back")
        x: Theme.unit

        onClicked: bar.backClicked()
    }
    TextLabel {
        id: title
        anchors.left: back.right
        anchors.margins: Theme.unit / 2
        anchors.right: actions.left
        anchors.verticalCenter: parent.verticalCenter
        role: TextLabel.Title
        wrapMode: Text.NoWrap
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
    }
}
