// The row that opens and closes a list: its `text`, a `badge` for a count (hidden at first) and an `arrow`, which
// `arrowTween` turns over. Give it the list's width.
import QtQuick
import QtQuick.Layouts
import Kavrel.Engine

SkinnedButton {
    id: control

    readonly property alias arrow: arrow
    readonly property alias arrowTween: arrowTween
    readonly property alias badge: badge
    readonly property alias label: label

    horizontalPadding: Theme.unit
    implicitHeight: Theme.floatingSize
    radius: Theme.smallRadius

    Tween {
        id: arrowTween
        from: 0
        property: "rotation"
        target: arrow
        to: 180
    }

    contentItem: RowLayout {
        spacing: Theme.unit

        TextLabel {
            id: label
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
