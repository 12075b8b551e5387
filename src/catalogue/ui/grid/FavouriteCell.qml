// A card whose item can be marked as a favourite.
import QtQuick
import Kavrel.Shell

PlainCell {
    id: cell

    IconButton {
        Accessible.checkable: true
        Accessible.checked: cell.favourite
        anchors.margins: Theme.unit
        anchors.right: parent.right
        anchors.top: parent.top
        bottomInset: topInset
        contentTint: cell.favourite ? "accent" : "text.muted"
        iconName: cell.favourite ? "favorite" : "favorite_border"
        iconSize: 2.5 * Theme.unit
        leftInset: topInset
        objectName: "favouriteToggle"
        rightInset: topInset
        skin: "raised"
        text: cell.favourite ? qsTr("Remove from favourites") : qsTr("Add to favourites")
        topInset: 0.75 * Theme.unit

        onClicked: cell.OnFavouriteToggleChanged()
    }
}
