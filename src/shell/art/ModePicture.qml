// A work mode's illustration on its own soft colour. Without a `step` it shows the one that says most about the mode.
import QtQuick
import Kavrel.Shell

Surface {
    id: picture

    property int step: [2, 2, 1, 1][subject]
    property int subject

    radius: Theme.radius
    tint: ["art.claySoft", "art.waterSoft", "art.sunSoft", "accent.soft"][subject]

    Illustration {
        anchors.fill: parent
        anchors.margins: Math.round(Math.min(picture.width, picture.height) / 16)
        step: picture.step
        subject: picture.subject
    }
}
