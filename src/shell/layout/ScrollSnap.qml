// Pages side by side that snap into place. Size the delegate to the view; `currentIndex` is the page in view.
import QtQuick

ListView {
    // Switching this on measures the pages anew and puts the current one in place.
    property bool snapping: true

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    highlightMoveDuration: 250
    highlightRangeMode: ListView.StrictlyEnforceRange
    orientation: ListView.Horizontal
    snapMode: snapping ? ListView.SnapOneItem : ListView.NoSnap

    onSnappingChanged: {
        if (snapping) {
            forceLayout();
            positionViewAtIndex(currentIndex, ListView.SnapPosition);
        }
    }
}
