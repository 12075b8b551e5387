// The main menu under its top bar: two by two mode cards in portrait, four in a row in landscape.
import QtQuick
import Kavrel.Shell

WorkmodeUI {
    id: menu

    readonly property real cardHeight: Math.floor(Math.min(grid.height / rows - grid.spacing * (rows - 1) / rows, 1.65 * cardWidth))
    readonly property real cardWidth: Math.floor(cells.cellSize.width)
    readonly property bool landscape: width > height
    readonly property int rows: landscape ? 1 : 2

    Backdrop {
    }
    Item {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.barHeight + Theme.unit
        width: menu.width - 2 * Theme.margin

        TextLabel {
            id: headline
            bottomPadding: Theme.largeMargin
            leftPadding: Theme.unit / 2
            role: TextLabel.Display
            text: qsTr("See your bathroom before you build it")
            topPadding: Theme.margin
            visible: menu.height > 2 * Theme.dialogWidth
            width: menu.landscape ? parent.width : Math.min(parent.width, Theme.dialogWidth)
        }
        Flow {
            id: grid
            anchors.bottom: shop.top
            anchors.bottomMargin: spacing
            anchors.top: headline.visible ? headline.bottom : parent.top
            spacing: 1.5 * Theme.unit
            width: parent.width

            GridSizeAdaptation {
                id: cells
                minimumCellWidth: 2 * Theme.touchSize
                preferredColumnCount: 4 / menu.rows
            }
            ModeCard {
                description: qsTr("Lay tiles on your floor or in a room corner")
                height: menu.cardHeight
                objectName: "tilingButton"
                sceneIndex: 1
                subject: Illustration.Tiling
                text: qsTr("Try tiles")
                width: menu.cardWidth
            }
            ModeCard {
                description: qsTr("Basins, baths and toilets at their true size")
                height: menu.cardHeight
                objectName: "placementButton"
                sceneIndex: 2
                subject: Illustration.Placement
                text: qsTr("Place objects")
                width: menu.cardWidth
            }
            ModeCard {
                description: qsTr("Your planned room, as a model or life-size")
                height: menu.cardHeight
                objectName: "planButton"
                sceneIndex: 3
                subject: Illustration.Plan
                text: qsTr("View a plan")
                width: menu.cardWidth
            }
            ModeCard {
                description: qsTr("Capture walls, doors and windows")
                height: menu.cardHeight
                objectName: "measuringButton"
                sceneIndex: 4
                subject: Illustration.Measuring
                text: qsTr("Measure a room")
                width: menu.cardWidth
            }
        }
        LinkRow {
            id: shop
            anchors.bottom: parent.bottom
            description: menu.landscape ? "" : qsTr("Browse tiles and collections online")
            iconName: "storefront"
            objectName: "tressolaButton"
            skin: "secondary"
            text: qsTr("Find more on Tressola")
            width: parent.width

            onClicked: menu.OnTressolaButtonClick()
        }
    }
}
