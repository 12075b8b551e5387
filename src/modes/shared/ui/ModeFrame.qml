// The controls of a ModeScreen over the camera. "homeButton" is at the top left. The bar, at the bottom or in
// landscape at the right, has "catalogueButton" in its middle and "scanButton" before it. The mode's own
// FloatingButtons go into three lists, which close up when one is hidden:
//     actions         in the bar, after the catalogue button; one
//     tools           a column at the right edge, or in landscape under the home button; up to three
//     contextActions  a row above the bar, or in landscape at the bottom; up to four
//     ModeFrame {
//         screen: root
//         onCatalogueClicked: root.OnItemBrowserButtonClick()
//         onScanClicked: root.OnScanQrCodeButtonClick()
//         tools: [FloatingButton { ... }]
//     }
import QtQuick
import Kavrel.Modes
import Kavrel.Shell

Item {
    id: frame

    property alias actions: actions.data
    // Room for a button's caption between it and the next.
    readonly property real captionGap: Theme.largeMargin + Theme.unit
    readonly property alias catalogueButton: catalogue
    property alias catalogueIcon: catalogue.iconName
    property alias catalogueText: catalogue.text
    property alias contextActions: contextActions.data
    property bool hasCatalogue: true
    property bool hasScan: true
    readonly property bool landscape: width > height
    required property ModeScreen screen
    property alias tools: tools.data

    signal catalogueClicked
    signal scanClicked

    anchors.fill: parent

    FloatingButton {
        id: home
        iconName: "home"
        objectName: "homeButton"
        text: qsTr("Main menu")
        x: Theme.margin
        y: Theme.margin

        onClicked: frame.screen.OnHomeButtonClick()
    }
    Column {
        id: tools
        spacing: frame.captionGap
        x: frame.landscape ? Theme.margin : frame.width - width - Theme.margin
        y: frame.landscape ? home.y + home.height + Theme.margin : Math.round((frame.height - height) / 2)
    }
    MainActionButton {
        id: catalogue
        captioned: true
        iconName: "grid_view"
        objectName: "catalogueButton"
        text: qsTr("Catalogue")
        visible: frame.hasCatalogue
        x: frame.landscape ? frame.width - width - Theme.largeMargin : (frame.width - width) / 2
        y: frame.landscape ? (frame.height - height) / 2 : frame.height - height - frame.captionGap - Theme.unit

        onClicked: frame.catalogueClicked()
    }
    FloatingButton {
        captioned: true
        iconName: "qr_code_scanner"
        objectName: "scanButton"
        text: qsTr("Scan")
        visible: frame.hasScan
        x: catalogue.x + (frame.landscape ? (catalogue.width - width) / 2 : -width - 2 * Theme.largeMargin)
        y: catalogue.y + (frame.landscape ? -height - 2 * Theme.largeMargin : catalogue.height - height)

        onClicked: frame.scanClicked()
    }
    Row {
        id: actions
        x: catalogue.x + (frame.landscape ? (catalogue.width - width) / 2 : catalogue.width + 2 * Theme.largeMargin)
        y: catalogue.y + catalogue.height + (frame.landscape ? 2 * Theme.largeMargin : -height)
    }
    Row {
        id: contextActions
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: frame.captionGap + Theme.unit
        y: (frame.landscape ? frame.height : catalogue.y - Theme.unit) - height - frame.captionGap - Theme.unit
    }
}
