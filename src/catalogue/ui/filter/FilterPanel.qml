// The filter panel: the chosen values as chips, one accordion for each filter, and the apply button with the count.
import QtQuick
import QtQuick.Templates as T
import Kavrel.Catalogue
import Kavrel.Engine
import Kavrel.Shell

ItemDirectoryBrowserFilterUI {
    id: panel

    readonly property real columnWidth: Math.min(width - 2 * Theme.margin, 1.5 * Theme.sheetWidth)

    chipsParent: chips
    contentParent: accordions
    objectName: "filterPanel"
    visible: false

    accordionControlTemplate: FilterAccordion {
        accordionElementTemplate: valueToggle
        width: accordions.width
    }
    chipsElementTemplate: ChipsElement {
        id: element
        height: chip.height
        width: chip.width

        Chip {
            id: chip
            objectName: "filterChip"
            text: element.text

            onClicked: element.OnChipsElementClick()
        }
    }

    onVisibleChanged: scroller.contentY = 0

    // Here and not in the accordion, since the pool keeps toggles longer than any accordion lives.
    Component {
        id: valueToggle

        AccordionElement {
            id: element
            height: Theme.touchSize
            width: parent ? parent.width : 0

            CheckToggle {
                anchors.fill: parent
                checked: element.isOn
                objectName: "filterValue"
                text: element.value

                onToggled: element.OnToggled(checked)
            }
        }
    }
    Backdrop {
    }
    TopBar {
        id: bar
        backButton.objectName: "filterBackButton"
        title: qsTr("Filters")

        onBackClicked: panel.OnBackButtonClick()

        TextButton {
            enabled: panel.hasSelection
            objectName: "clearFiltersButton"
            text: qsTr("Clear all")

            onClicked: panel.OnClearAllFiltersButtonClick()
        }
    }
    // The row keeps its height while it is empty, so the list never jumps under the finger.
    Flickable {
        id: chipRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentWidth: chips.width
        height: Theme.touchSize
        width: panel.columnWidth

        Row {
            id: chips
            spacing: Theme.unit
        }
    }
    TextLabel {
        anchors.fill: chipRow
        leftPadding: Theme.unit
        text: qsTr("No filter chosen")
        tint: "text.muted"
        verticalAlignment: Text.AlignVCenter
        visible: !panel.hasSelection
    }
    Flickable {
        id: scroller
        anchors.bottom: footer.top
        anchors.top: chipRow.bottom
        anchors.topMargin: Theme.unit
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: accordions.height + Theme.margin
        objectName: "filterList"
        width: parent.width

        Column {
            id: accordions
            spacing: Theme.unit
            width: panel.columnWidth
            x: (panel.width - width) / 2
        }

        T.ScrollIndicator.vertical: ScrollHint {
        }
    }
    Surface {
        id: footer
        anchors.bottom: parent.bottom
        height: apply.height + 3 * Theme.unit
        width: parent.width

        Divider {
            width: parent.width
        }
        LocalizedText {
            id: caption
            translation: qsTr("Show results ({COUNT})")
        }
        PrimaryButton {
            id: apply
            anchors.centerIn: parent
            objectName: "applyFiltersButton"
            text: caption.text
            visible: panel.hasResults
            width: Math.min(panel.columnWidth, Theme.sheetWidth)

            onClicked: panel.OnApplyFilteringButtonClick()
        }
        SecondaryButton {
            anchors.fill: apply
            objectName: "applyNoResultsButton"
            text: qsTr("No results")
            visible: !panel.hasResults

            onClicked: panel.OnApplyFilteringButtonClick()
        }
    }
}
