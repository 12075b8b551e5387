// One tab's page: the search field and the filters button over the grid, or a notice in the grid's place.
import QtQuick
import QtQuick.Layouts
import Kavrel.Catalogue
import Kavrel.Shell

ItemDirectoryBrowserTab {
    id: page
    anchors.fill: parent
    grid: cells
    opacity: 0
    searchField: search
    visible: false

    RowLayout {
        id: tools
        anchors.left: parent.left
        anchors.margins: Theme.margin
        anchors.right: parent.right
        spacing: Theme.unit
        visible: page.hasSearchField || page.hasFilters
        y: cells.spacing

        SearchField {
            id: search
            Layout.fillWidth: true
            objectName: "searchField"
            placeholderText: qsTr("Search")
            visible: page.hasSearchField

            onTextEdited: page.OnSearchFieldChanged(text)
        }
        SecondaryButton {
            Layout.alignment: Qt.AlignRight
            enabled: page.status !== ItemDirectoryBrowserTab.Loading && page.status !== ItemDirectoryBrowserTab.Failed
            iconName: "tune"
            objectName: "filtersButton"
            text: qsTr("Filters")
            visible: page.hasFilters

            onClicked: page.OnFilterButtonClick()

            Badge {
                anchors.margins: -Theme.unit / 4
                anchors.right: parent.right
                anchors.top: parent.top
                label.objectName: "filterCounter"
                text: page.activeFilterCount
                visible: page.activeFilterCount > 0
            }
        }
    }
    CatalogueGrid {
        id: cells
        anchors.fill: parent
        anchors.topMargin: spacing + (page.hasSearchField || page.hasFilters ? Theme.touchSize + spacing : 0)
    }
    PageNotice {
        iconName: page.iconName
        objectName: "noItems"
        title: qsTr("Nothing here yet")
        visible: page.status === ItemDirectoryBrowserTab.Empty
    }
    PageNotice {
        iconName: "search_off"
        objectName: "noItems"
        message: qsTr("Try another search or fewer filters.")
        title: qsTr("Nothing found")
        visible: page.status === ItemDirectoryBrowserTab.NoMatch
    }
    PageNotice {
        alarming: true
        iconName: "cloud_off"
        objectName: "errorPanel"
        message: qsTr("Check your internet connection.")
        title: qsTr("The list could not be loaded")
        visible: page.status === ItemDirectoryBrowserTab.Failed
    }
}
