// One segment of a SegmentedToggle, with `text` and an optional `iconName`. Of its siblings only one is `checked`.
import QtQuick
import Kavrel.Shell

SkinnedButton {
    id: control
    autoExclusive: true
    checkable: true
    contentTint: ""
    horizontalPadding: Theme.margin

    Rectangle {
        id: fill
        anchors.fill: parent
        anchors.margins: Theme.unit / 2
        radius: height / 2
        z: -0.5
    }
    ToggleExtension {
    }
    ToggleExtensionColorSchemaApplier {
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("accent", "flat.normal")
            targetGraphic: fill
        }
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("text.onAccent", "text")
            targetGraphic: content.icon
        }
        ToggleGraphicGroupColorProperty {
            colorProperties: Theme.onOff("text.onAccent", "text")
            targetGraphic: content.label
        }
    }

    contentItem: ButtonContent {
        id: content
        control: control
    }
}
