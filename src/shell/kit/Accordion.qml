// Rows that fold away under a `title`. Each child is `Theme.touchSize` high; a toggle that holds a
// KavrelAccordionElement counts towards the `badge`.
//     Accordion { title: qsTr("Colour"); CheckToggle { text: "White"; KavrelAccordionElement {} } }
import QtQuick
import Kavrel.Shell

KavrelAccordion {
    id: accordion

    readonly property alias badge: header.badge
    default property alias rows: content.data
    readonly property alias rowsParent: content
    property alias title: header.text

    // Comes before the rows are counted, so a list can make them only when they are wanted.
    signal aboutToToggle(bool open)

    accordionContentObject: content
    accordionCounter: header.badge.label
    accordionCounterObject: header.badge
    accordionElementHeight: Theme.touchSize
    accordionExpandButton: header.selectable
    arrowGraphic: header.arrow
    arrowTweenEndRotation: 180
    implicitHeight: header.height + content.height

    AccordionHeader {
        id: header
        Accessible.checkable: true
        Accessible.checked: accordion.accordionExpaded
        objectName: "accordionButton"
        width: parent.width

        onClicked: {
            accordion.aboutToToggle(!accordion.accordionExpaded);
            accordion.OnAccordionButtonClick();
        }
    }
    Column {
        id: content
        anchors.top: header.bottom
        clip: true
        height: 0
        visible: false
        width: parent.width - 2 * x
        x: Theme.unit
    }
}
