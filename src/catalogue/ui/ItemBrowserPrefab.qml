// The catalogue: a header with the tab buttons over the pages, with the filter panel and the share screen on top.
import QtQuick
import Kavrel.Catalogue
import Kavrel.Shell

ItemDirectoryBrowser {
    id: browser

    readonly property bool wide: width > height

    filterPanel: filters
    objectName: "catalogue"
    poolObjectsRoot: pool
    shareScreen: share
    tabsContainer: pages
    visible: false

    tabPageTemplate: CataloguePage {
    }

    Backdrop {
    }
    // What the filter panel covers is not drawn, and cannot be reached with the keyboard.
    Item {
        anchors.fill: parent
        enabled: !filters.visible
        opacity: filters.visible ? 0 : 1

        Surface {
            id: header
            height: tabs.y + tabs.height
            width: parent.width

            PressBlocker {
                anchors.bottomMargin: browser.wide ? 0 : tabs.height
                objectName: "catalogueHeader"

                onClicked: browser.OnHeaderEmptySpaceClicked()
            }
            TopBar {
                title: qsTr("Catalogue")

                onBackClicked: browser.OnBackButtonClick()
            }
            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
            Row {
                id: tabs
                anchors.right: parent.right
                anchors.rightMargin: Theme.unit
                height: Theme.barHeight
                width: browser.wide ? Math.min(Theme.sheetWidth, 0.6 * parent.width) : parent.width - 2 * Theme.unit
                y: browser.wide ? 0 : Theme.floatingSize

                Repeater {
                    model: browser.tabButtons

                    TabToggle {
                        required property int index
                        required property var modelData

                        checked: index === browser.selectedTab
                        iconName: modelData.icon
                        objectName: "tabButton"
                        text: modelData.title
                        width: tabs.width / browser.tabButtons.length

                        onClicked: browser.SelectTab(index)
                    }
                }
            }
        }
        Item {
            id: pages
            anchors.fill: parent
            anchors.topMargin: header.height
        }
        PrimaryButton {
            anchors.horizontalCenter: pages.horizontalCenter
            anchors.top: pages.verticalCenter
            anchors.topMargin: Theme.mainActionSize + Theme.largeMargin
            iconName: "refresh"
            objectName: "retryButton"
            text: qsTr("Try again")
            visible: browser.canRetry

            onClicked: browser.OnRetryButtonClick()
        }
    }
    FilterPanel {
        id: filters
        anchors.fill: parent
    }
    ShareScreen {
        id: share
        anchors.fill: parent
    }
    Item {
        id: pool
        visible: false
    }
}
