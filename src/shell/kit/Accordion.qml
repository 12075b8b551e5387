// Rows that fold away under a `title`. Each child is `Theme.touchSize` high; a toggle that holds a
// KavrelAccordionElement counts towards the badge.
//     Accordion { title: qsTr("Colour"); CheckToggle { text: "White"; KavrelAccordionElement {} } }
import QtQuick
import Kavrel.Shell

KavrelAccordion {
    id: accordion

    default property alias rows: content.data
    property alias title: header.text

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
        objectName: "accordionButton"
        width: parent.width

        onClicked: accordion.OnAccordionButtonClick()
    }
    Column {
        id: content
        anchors.top: header.bottom
        clip: true
        height: 0
        visible: false
        width: parent.width
    }
}
