// A scene's hints, stacked at the top centre from `topInset` down, which clears a row of floating buttons.
// It is as large as the screen, and presses pass through it. See TooltipController for its rules.
import QtQuick
import Kavrel.Shell

TooltipController {
    id: controller

    // Whether the middle of that row is taken. If not, the hints move up into it in landscape, where height is scarce.
    property bool hasTopControl: true
    readonly property alias stackHeight: stack.height
    property real topInset: hasTopControl || height > width ? Theme.floatingSize + 2 * Theme.margin : Theme.margin

    tooltipParent: stack

    Column {
        id: stack
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.unit
        width: Math.min(controller.width - 2 * Theme.margin, Theme.sheetWidth)
        y: controller.topInset
    }

    tooltipTemplate: TooltipBubble {
    }
}
