// A row that leads to a web page: an `iconName`, its `text` and an optional `description`. Give it a width.
import QtQuick
import QtQuick.Layouts

SkinnedButton {
    id: row

    property alias description: description.text

    Accessible.role: Accessible.Link
    horizontalPadding: Theme.margin
    radius: Theme.radius
    verticalPadding: 1.5 * Theme.unit

    contentItem: RowLayout {
        spacing: Theme.margin

        Icon {
            name: row.iconName
            tint: "accent"
        }
        Column {
            Layout.fillWidth: true

            TextLabel {
                role: TextLabel.Strong
                text: row.text
                width: parent.width
            }
            TextLabel {
                id: description
                role: TextLabel.Caption
                tint: "text.muted"
                visible: text !== ""
                width: parent.width
            }
        }
        Icon {
            name: "open_in_new"
            size: 18
            tint: "text.muted"
        }
    }
}
