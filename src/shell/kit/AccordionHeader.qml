// The row that opens and closes an Accordion: its `text`, a `badge` for a count (hidden at first) and an `arrow`.
import QtQuick
import QtQuick.Layouts

SkinnedButton {
    id: control

    readonly property alias arrow: arrow
    readonly property alias badge: badge

    horizontalPadding: Theme.margin
    implicitHeight: Theme.floatingSize
    radius: Theme.smallRadius

    contentItem: RowLayout {
        spacing: Theme.unit

        TextLabel {
            Layout.fillWidth: true
            role: TextLabel.Heading
            text: control.text
            wrapMode: Text.NoWrap
        }
        Badge {
            id: badge
            visible: false
        }
        Icon {
            id: arrow
            name: "expand_more"
        }
    }
}
