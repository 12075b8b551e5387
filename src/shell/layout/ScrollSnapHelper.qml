// Makes `scrollSnap` measure its pages anew two frames after its size changed, when the layouts have settled.
import QtQuick

FrameAnimation {
    property int framesLeft: 2
    required property ScrollSnap scrollSnap
    readonly property size watchedSize: Qt.size(scrollSnap.width, scrollSnap.height)

    running: framesLeft > 0

    onTriggered: {
        if (--framesLeft === 0) {
            scrollSnap.snapping = false;
            scrollSnap.snapping = true;
        }
    }
    onWatchedSizeChanged: framesLeft = 2
}
