// An item's card: its preview over two lines of text.
import QtQuick
import Kavrel.Catalogue
import Kavrel.Core
import Kavrel.Shell

BrowserElement {
    id: cell

    // Kept free beside the texts, for a button.
    property real buttonRoom: 0

    Accessible.name: textLine1
    Accessible.role: Accessible.Button
    activeFocusOnTab: true
    itemPreview: preview
    itemPreviewBgColor: Theme.color("outline")
    objectName: "cell"

    Accessible.onPressAction: OnElementClick()
    Keys.onSpacePressed: OnElementClick()

    // Not a button: a swipe that starts and ends on the same card must not pick it.
    TapHandler {
        id: tap
        onTapped: cell.OnElementClick()
    }
    HoverHandler {
        id: hover
    }
    Surface {
        anchors.fill: parent
        border.color: Theme.color(tap.pressed || hover.hovered || cell.activeFocus ? "accent" : "outline")
        radius: Theme.radius
    }
    Item {
        id: frame
        height: width
        width: cell.width - 2 * Theme.unit
        x: Theme.unit
        y: Theme.unit

        onHeightChanged: cell.FitPreview()

        Surface {
            anchors.fill: parent
            radius: Theme.smallRadius
            tint: "background"
            visible: !preview.hasTexture
        }
        RawImage {
            id: preview
            anchors.centerIn: parent
            objectName: "cellPreview"
            radius: Theme.smallRadius
        }
        Icon {
            anchors.centerIn: parent
            name: "broken_image"
            objectName: "previewError"
            size: Theme.touchSize
            tint: "text.muted"
            visible: cell.previewFailed
        }
    }
    Column {
        width: cell.width - x - Math.max(x, cell.buttonRoom)
        x: 1.5 * Theme.unit
        y: Math.round((frame.y + frame.height + cell.height - height) / 2) - 1

        TextLabel {
            maximumLineCount: cell.textLine2 === "" ? 2 : 1
            objectName: "cellTitle"
            role: TextLabel.Strong
            text: cell.textLine1
            width: parent.width
            wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
        }
        TextLabel {
            maximumLineCount: 1
            objectName: "cellSubtitle"
            role: TextLabel.Caption
            text: cell.textLine2
            tint: "text.muted"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.NoWrap
        }
    }
}
