// The app's metrics, type sizes and named colours (assets/skin/schema.json). Screens take every size from here.
// Widgets name their colour with `tint`; anything else binds to `Theme.color("accent")`.
pragma Singleton
import QtQuick
import Kavrel.Shell

QtObject {
    // Spacing, on an 8 px grid.
    readonly property real unit: 8
    readonly property real margin: 16
    readonly property real largeMargin: 24

    // Sizes.
    readonly property real iconSize: 24
    readonly property real touchSize: 48
    readonly property real floatingSize: 56
    readonly property real mainActionSize: 72
    readonly property real barHeight: 64
    readonly property real dialogWidth: 360
    readonly property real sheetWidth: 480
    readonly property real smallRadius: 12
    readonly property real radius: 20
    readonly property real largeRadius: 28

    // Type, in pixels.
    readonly property int captionSize: 13
    readonly property int bodySize: 15
    readonly property int headingSize: 17
    readonly property int titleSize: 21
    readonly property int displaySize: 30

    readonly property real disabledOpacity: 0.4
    // Of a transition, in milliseconds.
    readonly property int duration: 180

    function color(key) {
        return SkinManager.skinReady ? SkinManager.GetColor(key) : "transparent";
    }

    // The colour properties for one of the schema's controls: "primary", "secondary", "destructive", "flat", ...
    function states(control) {
        return {
            "normalColor": control + ".normal",
            "highlightedColor": control + ".highlighted",
            "pressedColor": control + ".pressed",
            "selectedColor": control + ".selected",
            "disabledColor": control + ".disabled"
        };
    }

    // The colour properties for a toggle's graphic.
    function onOff(onKey, offKey) {
        return {
            "selectedColor": onKey,
            "defaultColor": offKey
        };
    }
}
