// The one button of a state that takes the whole camera view. It stands where ModeFrame has its main action.
import QtQuick
import Kavrel.Shell

FloatingButton {
    readonly property bool landscape: parent.width > parent.height

    captioned: true
    iconName: "close"
    x: landscape ? parent.width - width - 2 * Theme.margin : (parent.width - width) / 2
    y: landscape ? (parent.height - height) / 2 : parent.height - height - 2 * Theme.largeMargin
}
