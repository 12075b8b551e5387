// Says, in the middle of a page, why it shows no items.
import QtQuick
import Kavrel.Shell

Notice {
    anchors.centerIn: parent
    width: parent.width - 2 * Theme.largeMargin
}
