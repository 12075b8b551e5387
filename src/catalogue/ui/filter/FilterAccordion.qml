// One filter on a card: its title and count, over its values while it is open.
import QtQuick
import Kavrel.Catalogue
import Kavrel.Shell

AccordionControl {
    id: control
    elementsParent: list.rowsParent
    height: list.height + 2

    Surface {
        anchors.fill: parent
        border.color: Theme.color("outline")
        radius: Theme.smallRadius
    }
    // Inside the card's outline. The count is the filter's own, since a closed list has no toggles to count.
    Accordion {
        id: list
        anchors.centerIn: parent
        badge.text: control.activeCount
        badge.visible: control.activeCount > 0
        title: control.title
        width: parent.width - 2

        onAboutToToggle: open => control.SetOpen(open)
    }
}
