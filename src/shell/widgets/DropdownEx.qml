// A dropdown whose arrow turns while its list is open. Give it a `model` of texts and an `Accessible.name`.
// It takes the selection only when `focusPolicy` allows navigation.
import QtQuick
import QtQuick.Templates as T
import Kavrel.Engine
import Kavrel.Shell

T.ComboBox {
    id: control

    property Item arrowGraphic: arrow
    property real arrowTweenDuration: 0.1
    property real arrowTweenEndRotation: 180
    property real arrowTweenStartRotation: 0

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: Theme.touchSize
    implicitWidth: 4 * Theme.touchSize
    leftPadding: Theme.margin
    rightPadding: Theme.touchSize

    Tween {
        id: turn
        duration: control.arrowTweenDuration
        from: control.arrowTweenStartRotation
        property: "rotation"
        target: control.arrowGraphic
        to: control.arrowTweenEndRotation
    }
    Selectable {
        id: selectable
        targetGraphic: frame.border
    }
    SelectableColorSchemaApplier {
        colorProperties: Theme.states("primary")
    }

    background: Surface {
        id: frame
        radius: Theme.smallRadius
    }
    contentItem: TextLabel {
        text: control.displayText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
    delegate: SkinnedButton {
        id: option

        required property int index

        horizontalPadding: control.leftPadding - control.popup.padding
        objectName: "dropdownOption"
        radius: Theme.smallRadius
        skin: index === control.highlightedIndex ? "secondary" : "flat"
        text: control.textAt(index)
        width: ListView.view.width

        contentItem: TextLabel {
            text: option.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }
    indicator: Icon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 1.5 * Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        name: "expand_more"
        rotation: control.arrowTweenStartRotation
        tint: "accent"
    }
    popup: T.Popup {
        closePolicy: T.Popup.CloseOnEscape
        implicitHeight: Math.min(list.contentHeight, 6 * Theme.touchSize) + 2 * padding
        padding: Theme.unit / 2
        width: control.width
        y: control.height + Theme.unit / 2

        onVisibleChanged: {
            if (control.arrowGraphic)
                visible ? turn.PlayForward() : turn.PlayBackwards();
        }

        background: Card {
            radius: Theme.smallRadius
        }
        contentItem: ListView {
            id: list
            clip: true
            model: control.delegateModel
        }
    }

    // Behind the open list: it closes the list, and tints the dropdown as the dropdown itself would.
    Loader {
        active: control.popup.visible
        anchors.fill: parent
        parent: control.T.Overlay.overlay
        visible: active
        z: -1

        sourceComponent: T.AbstractButton {
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            objectName: "dropdownBlocker"

            Component.onDestruction: tints.CrossFadeToNormalColor(true)
            onClicked: Qt.callLater(control.popup.close)

            SelectableGraphicExtension {
                id: tints

                TargetGraphicGroup {
                    colors: selectable.colors
                    targetGraphic: frame.border
                }
                TargetGraphicGroup {
                    colors: selectable.colors
                    targetGraphic: control.arrowGraphic
                }
            }
        }
    }
}
