// The base of the switch and the check box: a row that toggles `checked`, with its `text` beside an
// `indicator`. `onToggled` tells of the user's changes only, `onCheckedChanged` of all.
import QtQuick

SkinnedButton {
    id: control

    property bool indicatorFirst: true
    readonly property real indicatorRoom: indicator.width + Theme.margin
    readonly property real indicatorX: indicatorFirst ? Theme.unit : width - indicator.width - Theme.unit

    checkable: true
    leftPadding: Theme.unit + (indicatorFirst ? indicatorRoom : 0)
    radius: Theme.smallRadius
    rightPadding: Theme.unit + (indicatorFirst ? 0 : indicatorRoom)
    verticalPadding: Theme.unit / 2

    contentItem: TextLabel {
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
