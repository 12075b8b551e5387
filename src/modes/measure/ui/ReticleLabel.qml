// A pill above the reticle's tip, with the length and, from the second wall on, the angle.
import QtQuick
import Kavrel.Engine
import Kavrel.Measure
import Kavrel.Shell

ARMeasureReticleUI {
    angleText: angle
    lengthText: length
    reticleUIContainerObject: tip

    Item {
        id: tip

        property real angleShare: 0

        visible: false

        Tween {
            from: 0
            property: "angleShare"
            target: tip
            to: 1
        }
        Surface {
            height: length.height + 2 * Theme.unit
            radius: height / 2
            tint: "overlay"
            width: length.width + 2 * Theme.margin + tip.angleShare * (angle.width + 1.5 * Theme.unit)
            x: Math.round(-width / 2)
            y: -height - Theme.unit

            TextLabel {
                id: length

                objectName: "lengthText"
                role: TextLabel.Heading
                tint: "overlay.text"
                x: Theme.margin
                y: Theme.unit
            }
            TextLabel {
                id: angle

                objectName: "angleText"
                opacity: tip.angleShare
                role: TextLabel.Heading
                tint: "overlay.accent"
                visible: false
                x: length.x + length.width + 1.5 * Theme.unit
                y: Theme.unit
            }
        }
    }
}
