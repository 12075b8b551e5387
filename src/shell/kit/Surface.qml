// A rectangle in a named colour: `Surface { tint: "accent.soft"; radius: Theme.radius }`. Presses pass through it.
import QtQuick
import Kavrel.Shell

Rectangle {
    property alias tint: applier.color

    GraphicColorSchemaApplier {
        id: applier
        color: "surface"
    }
}
