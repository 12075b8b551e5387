// A scene's hints, stacked at the top centre from `topInset` down, which clears a row of floating buttons.
// It is as large as the screen, and presses pass through it. See TooltipController for its rules.
import QtQuick
import Kavrel.Shell

TooltipController {
    id: controller

    readonly property alias stackHeight: stack.height
    property real topInset: Theme.floatingSize + 2 * Theme.margin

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
