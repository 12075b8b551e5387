// The scrolling grid: two cards side by side on an upright phone, five on a turned one.
import QtQuick
import QtQuick.Templates as T
import Kavrel.Catalogue
import Kavrel.Shell

ProgressiveScrollView {
    id: grid

    // Read by the adaptation.
    readonly property real leftPadding: Theme.margin
    readonly property real rightPadding: Theme.margin

    cellSize: Qt.size(Math.floor(adaptation.cellSize.width), Math.floor(adaptation.cellSize.width) + Theme.touchSize)
    contentParent: content
    objectName: "catalogueGrid"
    scrollView: scroller
    spacing: 1.5 * Theme.unit

    skeletonElementTemplate: SkeletonCell {
    }

    GridSizeAdaptation {
        id: adaptation
        maximumCellWidth: 28 * Theme.unit
        minimumCellWidth: 18 * Theme.unit
        preferredColumnCount: 5
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: content.height
        flickableDirection: Flickable.VerticalFlick

        onContentYChanged: grid.OnScroll()

        Item {
            id: content
            width: grid.width
        }

        T.ScrollIndicator.vertical: ScrollHint {
        }
    }
}
