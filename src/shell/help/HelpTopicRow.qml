// The row on the help's main page that leads to `topic`.
import QtQuick
import QtQuick.Layouts

SkinnedButton {
    id: row

    required property HelpTopicPage topic

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    padding: Theme.unit
    radius: Theme.radius
    skin: "raised"
    text: topic.title

    background: Rectangle {
        border.color: Theme.color("outline")
        radius: row.radius
    }
    contentItem: RowLayout {
        spacing: Theme.margin

        ModePicture {
            implicitHeight: 10 * Theme.unit
            implicitWidth: 11 * Theme.unit
            radius: Theme.smallRadius
            subject: row.topic.helpIndex
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            TextLabel {
                role: TextLabel.Heading
                text: row.text
                width: parent.width
            }
            TextLabel {
                role: TextLabel.Caption
                text: row.topic.summary
                tint: "text.muted"
                width: parent.width
            }
        }
        Icon {
            name: "chevron_right"
            tint: "text.muted"
        }
    }
}
