// A text field with a magnifier and a clear button. Set `placeholderText`, which is also its accessible name.
// `onTextEdited` tells of the user's changes only, the clear button's included.
import QtQuick
import Kavrel.Engine
import Kavrel.Shell

InputFieldEx {
    id: field
    Accessible.name: placeholderText
    color: Theme.color("text")
    font.family: Qt.application.font.family
    font.pixelSize: Theme.bodySize
    hoverEnabled: true
    implicitHeight: Theme.touchSize
    implicitWidth: 5 * Theme.touchSize
    leftPadding: Theme.touchSize
    renderType: Text.NativeRendering
    rightPadding: Theme.touchSize
    selectedTextColor: Theme.color("text")
    selectionColor: Theme.color("accent.light")
    verticalAlignment: Text.AlignVCenter

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        tint: "text.muted"
        x: Theme.margin
    }
    TextLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: field.placeholderText
        tint: "text.muted"
        visible: field.displayText === ""
        width: field.width - field.leftPadding - Theme.margin
        wrapMode: Text.NoWrap
        x: field.leftPadding
    }
    IconButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        contentTint: "text.muted"
        iconName: "cancel"
        iconSize: 20
        objectName: "clearSearchButton"
        text: qsTr("Clear")
        visible: field.text !== ""

        onClicked: {
            field.clear();
            field.textEdited();
        }
    }
    Selectable {
        targetGraphic: frame.border
    }
    SelectableColorSchemaApplier {
        colorProperties: Theme.states("fieldLine")
    }
    InputFieldValidatorExtension {
        validationFailedColorChangeTarget: frame.border
        validationFailedGraphicColor: Theme.color("danger")
    }

    background: Surface {
        id: frame
        border.width: field.activeFocus ? 2 : 1
        radius: height / 2
    }
}
