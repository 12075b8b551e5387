// Whenever the item it is declared in changes size, gives `target` the height of `source`, times `multiplier`, as its
// preferred height in a layout. It waits until the source has a height, but no longer than it lives.
import QtQuick
import QtQuick.Layouts

Timer {
    enum MatchType {
        Height
    }

    property real multiplier: 1
    readonly property size ownSize: Qt.size(parent.width, parent.height)
    property int sizeMatchingType: SizeMatcher.Height
    property Item source
    required property Item target

    repeat: true

    onOwnSizeChanged: {
        if (!running) {
            interval = 1;
            start();
        }
    }
    onTriggered: {
        if (source && source.height === 0) {
            interval = 20;
            return;
        }
        if (source && sizeMatchingType === SizeMatcher.Height)
            target.Layout.preferredHeight = source.height * multiplier;
        stop();
    }
}
