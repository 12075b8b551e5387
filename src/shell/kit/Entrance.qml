// Fades `target` in each time it is shown: `Entrance { target: card }`. Nothing moves, so it can be tapped at once.
import QtQuick

NumberAnimation {
    readonly property bool shown: (target as Item).visible

    duration: Theme.duration
    easing.type: Easing.OutCubic
    from: 0
    property: "opacity"
    to: 1

    onShownChanged: shown ? restart() : complete()
}
