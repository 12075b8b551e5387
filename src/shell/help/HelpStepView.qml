// One step of a help topic: its picture above its words in portrait, beside them in landscape.
import QtQuick
import QtQuick.Layouts
import Kavrel.Shell

Item {
    id: view

    readonly property bool landscape: width > height
    property int number
    property HelpStep step
    property alias subject: picture.subject

    ModePicture {
        id: picture
        height: view.landscape ? view.height : Math.min(1.35 * width, view.height - Math.max(words.height, 4 * Theme.touchSize) - Theme.largeMargin)
        radius: Theme.largeRadius
        step: view.number
        width: (view.landscape ? view.width / 2 : view.width) - 2 * Theme.margin
        x: Theme.margin
    }
    ColumnLayout {
        id: words
        spacing: Theme.unit
        width: view.width - x - Theme.largeMargin
        x: view.landscape ? view.width / 2 + Theme.unit : Theme.largeMargin
        y: view.landscape ? Math.round((view.height - height) / 2) : picture.height + Theme.largeMargin

        TextForcedHeight {
            role: TextLabel.Strong
            text: qsTr("Step %1").arg(view.number + 1)
            tint: "accent"
        }
        TextForcedHeight {
            Layout.fillWidth: true
            objectName: "helpStepTitle"
            role: TextLabel.Title
            text: view.step.title
        }
        TextForcedHeight {
            Layout.fillWidth: true
            lineHeight: 1.25
            text: view.step.text
            tint: "text.muted"
        }
    }
}
