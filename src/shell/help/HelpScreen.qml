// The help scene: the list of topics with the ways to reach us, and a page for each work mode.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kavrel.Shell

HelpUI {
    id: help

    readonly property var topics: [tiling, placement, plan, measuring]

    categories: [tiling, placement, plan, measuring]
    mainUIHelpUI: main

    Backdrop {
    }
    Item {
        id: main
        anchors.fill: parent
        objectName: "helpMainPage"

        AppNameText {
            id: introduction
            translation: qsTr("{APP} shows tiles, fittings and whole plans right in your room. Choose a topic to see how.")
        }
        TopBar {
            id: bar
            title: qsTr("Help")

            onBackClicked: help.OnBackButtonClick()
        }
        Flickable {
            anchors.bottom: parent.bottom
            anchors.top: bar.bottom
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: list.height + Theme.margin
            width: parent.width

            GridLayout {
                id: list
                columnSpacing: 1.5 * Theme.unit
                columns: help.width > help.height ? 2 : 1
                rowSpacing: columnSpacing
                width: help.width - 2 * x
                x: Theme.margin

                TextLabel {
                    Layout.columnSpan: list.columns
                    Layout.fillWidth: true
                    bottomPadding: Theme.unit
                    leftPadding: Theme.unit / 2
                    lineHeight: 1.2
                    objectName: "helpIntroduction"
                    text: introduction.text
                    tint: "text.muted"
                }
                HelpTopicRow {
                    objectName: "tilingHelpButton"
                    topic: tiling

                    onClicked: help.OnModeButtonClick(topic.helpIndex)
                }
                HelpTopicRow {
                    objectName: "placementHelpButton"
                    topic: placement

                    onClicked: help.OnModeButtonClick(topic.helpIndex)
                }
                HelpTopicRow {
                    objectName: "planHelpButton"
                    topic: plan

                    onClicked: help.OnModeButtonClick(topic.helpIndex)
                }
                HelpTopicRow {
                    objectName: "measuringHelpButton"
                    topic: measuring

                    onClicked: help.OnModeButtonClick(topic.helpIndex)
                }
                LinkRow {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.topMargin: list.columns === 1 ? Theme.margin : 0
                    description: qsTr("We are glad to answer your questions")
                    iconName: "mail_outline"
                    objectName: "contactButton"
                    skin: "secondary"
                    text: qsTr("Contact us")

                    onClicked: help.OnContactUsButtonClick()
                }
                LinkRow {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    description: qsTr("Design your bathroom in the browser")
                    iconName: "public"
                    objectName: "orluneButton"
                    skin: "secondary"
                    text: qsTr("Plan online with Orlune")

                    onClicked: help.OnOrluneButtonClick()
                }
            }

            T.ScrollIndicator.vertical: ScrollHint {
            }
        }
    }
    HelpTopicPage {
        id: tiling
        helpIndex: Illustration.Tiling
        objectName: "tilingHelp"
        summary: qsTr("Cover your floor with any tile")
        title: qsTr("Try tiles")

        steps: [
            HelpStep {
                text: qsTr("Point the phone at the floor and move it slowly until the ring appears. Good light and a floor with some pattern help.")
                title: qsTr("Find the floor")
            },
            HelpStep {
                text: qsTr("Aim at each corner of the area and tap. From the third point on it is tiled. Aim at a point and tap to remove it, or switch to the ready-made room corner.")
                title: qsTr("Tap out the area")
            },
            HelpStep {
                text: qsTr("Pick them from the catalogue, scan the code on a sample, or follow your desktop session. Tap the tiled floor to turn the pattern.")
                title: qsTr("Choose tile and grout")
            }
        ]

        onBackClicked: help.OnBackButtonClick()
    }
    HelpTopicPage {
        id: placement
        helpIndex: Illustration.Placement
        objectName: "placementHelp"
        summary: qsTr("Furnish the room at true size")
        title: qsTr("Place objects")

        steps: [
            HelpStep {
                text: qsTr("Open the catalogue and choose a basin, a toilet or a bath. Search and filters narrow the list, and the heart keeps a favourite.")
                title: qsTr("Pick an object")
            },
            HelpStep {
                text: qsTr("The object follows the middle of the screen across the floor. Tap to set it down. Wall-hung objects stay at their mounting height.")
                title: qsTr("Set it down")
            },
            HelpStep {
                text: qsTr("Tap an object to select it, then move, turn or delete it. Add as many as you like, and walk around them.")
                title: qsTr("Arrange the room")
            }
        ]

        onBackClicked: help.OnBackButtonClick()
    }
    HelpTopicPage {
        id: plan
        helpIndex: Illustration.Plan
        objectName: "planHelp"
        summary: qsTr("Step into your planned bathroom")
        title: qsTr("View a plan")

        steps: [
            HelpStep {
                text: qsTr("Scan the code on the printed plan from your planner, or pick a shared project from the catalogue.")
                title: qsTr("Open your project")
            },
            HelpStep {
                text: qsTr("Lay the print flat and point the camera at it. The room rises from the paper, and walls that block your view step aside.")
                title: qsTr("See it on the table")
            },
            HelpStep {
                text: qsTr("Switch to life size, let the camera find the floor, and tap where the room should stand. Mind your real surroundings as you walk.")
                title: qsTr("Walk through it")
            }
        ]

        onBackClicked: help.OnBackButtonClick()
    }
    HelpTopicPage {
        id: measuring
        helpIndex: Illustration.Measuring
        objectName: "measuringHelp"
        summary: qsTr("Send your room to your planner")
        title: qsTr("Measure a room")

        steps: [
            HelpStep {
                text: qsTr("Aim at the floor in each corner and tap, going round the room. Close the room after the last corner. Undo takes a wall back.")
                title: qsTr("Mark the corners")
            },
            HelpStep {
                text: qsTr("Select a wall and choose a door or a window. Then tap to set its position, width and height, one after the other.")
                title: qsTr("Add doors and windows")
            },
            HelpStep {
                text: qsTr("Share the room to get a PIN. With it, your planner opens the measurements on the desktop.")
                title: qsTr("Share the PIN")
            }
        ]

        onBackClicked: help.OnBackButtonClick()
    }
    // In the bar of whichever topic is open: it names that topic, and leads to the others.
    DropdownEx {
        Accessible.name: qsTr("Topic")
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        currentIndex: help.topics.findIndex(topic => topic.visible)
        model: help.topics.map(topic => topic.title)
        objectName: "topicDropdown"
        visible: !main.visible
        width: 4.5 * Theme.touchSize
        y: (Theme.barHeight - height) / 2

        onActivated: index => help.OnModeButtonClick(help.topics[index].helpIndex)
    }
}
