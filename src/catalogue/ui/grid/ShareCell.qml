// A card whose item can also be shared.
import QtQuick
import Kavrel.Shell

FavouriteCell {
    id: cell
    buttonRoom: Theme.touchSize

    IconButton {
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit / 2
        anchors.right: parent.right
        contentTint: "text.muted"
        iconName: "share"
        iconSize: 2.5 * Theme.unit
        objectName: "cellShareButton"
        text: qsTr("Share")

        onClicked: cell.OnShareElementButtonClick()
    }
}
