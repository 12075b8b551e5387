// The main menu's card of one work mode: its picture, its name (`text`) and what it is for.
import QtQuick
import QtQuick.Layouts
import Kavrel.Engine
import Kavrel.Shell

SkinnedButton {
    id: card

    property alias description: description.text
    property alias sceneIndex: target.workmodeSceneIndex
    property alias subject: picture.subject

    Accessible.description: card.description
    padding: 0.75 * Theme.unit
    radius: Theme.radius
    skin: "raised"

    WorkmodeButton {
        id: target
        workmodeSceneIndex: 0
    }
    SelectableTweenAnimator {
        pressed: Tween {
            duration: 0.08
            property: "scale"
            target: card
            to: 0.98
        }
    }

    background: Rectangle {
        border.color: Theme.color("outline")
        radius: card.radius
    }
    contentItem: ColumnLayout {
        spacing: 2

        ModePicture {
            id: picture
            Layout.bottomMargin: Theme.unit
            Layout.fillHeight: true
            Layout.fillWidth: true
            radius: card.radius - card.padding
        }
        TextForcedHeight {
            Layout.fillWidth: true
            bottomPadding: description.visible ? 0 : Theme.unit
            fontSizeMode: Text.HorizontalFit
            leftPadding: Theme.unit
            minimumPixelSize: Theme.captionSize
            role: TextLabel.Heading
            text: card.text
            wrapMode: Text.NoWrap
        }
        TextLabel {
            id: description
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * Theme.unit
            leftPadding: Theme.unit
            maximumLineCount: 2
            rightPadding: Theme.unit / 2
            role: TextLabel.Caption
            tint: "text.muted"
            visible: card.width >= 22 * Theme.unit
        }
    }
}
