// A symbol of the Material icon font, by name: `Icon { name: "home"; size: 32; tint: "accent" }`.
import QtQuick
import Kavrel.Shell

Item {
    id: icon

    property alias color: glyph.color
    property alias name: glyph.text
    property real size: Theme.iconSize
    property alias tint: applier.color

    implicitHeight: size
    implicitWidth: size

    Text {
        id: glyph
        anchors.centerIn: parent
        font.family: "Material Icons"
        font.pixelSize: icon.size
        renderType: Text.NativeRendering
        textFormat: Text.PlainText
    }
    GraphicColorSchemaApplier {
        id: applier
        color: "text"
    }
}
