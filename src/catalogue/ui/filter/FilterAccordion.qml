// One filter on a card: its title and count, over its values while it is open.
import QtQuick
import Kavrel.Catalogue
import Kavrel.Shell

AccordionControl {
    id: accordion
    elementsParent: values
    height: header.height + (header.checked ? values.height + Theme.unit : 0)

    Surface {
        anchors.fill: parent
        border.color: Theme.color("outline")
        radius: Theme.smallRadius
    }
    AccordionHeader {
        id: header
        badge.text: accordion.activeCount
        badge.visible: accordion.activeCount > 0
        checkable: true
        horizontalPadding: Theme.margin
        objectName: "accordionButton"
        text: accordion.title
        width: parent.width

        onToggled: {
            accordion.SetOpen(checked);
            checked ? arrowTween.Restart() : arrowTween.PlayBackwards();
        }
    }
    Grid {
        id: values
        anchors.top: header.bottom
        columns: Math.max(1, Math.floor(width / (22 * Theme.unit)))
        width: parent.width - 2 * x
        x: Theme.unit
    }
}
