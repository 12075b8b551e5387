// The base of every button and toggle, and of anything else that is tapped as a whole (a card, a row): a rounded
// background in the state colours of `skin`, which is "primary", "secondary", "destructive", "raised" or "flat".
// `text` is also the accessible name.
import QtQuick
import QtQuick.Templates as T
import Kavrel.Engine
import Kavrel.Shell

T.Button {
    id: control

    property string contentTint: !enabled ? "text" : filled ? "text.onAccent" : "accent"
    readonly property bool filled: skin === "primary" || skin === "destructive"
    property string iconName
    property real radius: Math.min(width, height) / 2
    readonly property alias selectable: selectable
    property string skin: "flat"

    Accessible.name: text
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    spacing: Theme.unit

    Selectable {
        id: selectable
        targetGraphic: control.background
    }
    SelectableColorSchemaApplier {
        colorProperties: Theme.states(control.skin)
    }

    background: Rectangle {
        radius: control.radius
    }
}
