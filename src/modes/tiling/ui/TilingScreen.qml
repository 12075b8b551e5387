// The tiling mode's controls over the camera.
import QtQuick
import Kavrel.Modes
import Kavrel.Shell
import Kavrel.Tiling

ARTileUI {
    id: root
    deleteIconSprite: "delete"
    disableImmersiveModeButton: leaveImmersive
    enabledImmersiveModeButton: enterImmersive
    floatingReticleIcon: reticleIcon
    kvConnectIndicator: indicator
    modeSwitch: views
    replaceCornerButton: replaceCorner
    rotateIconSprite: "rotate_right"
    tooltips: hints

    ReticleBadge {
        id: reticleIcon
        visible: false
    }
    TooltipLayer {
        id: hints
        anchors.fill: parent

        // In landscape the reticle's badge takes the little room that there is above the middle.
        Binding on topInset  {
            value: root.height - hints.stackHeight - Theme.margin
            when: frame.landscape
        }
    }
    ModeFrame {
        id: frame
        screen: root

        onCatalogueClicked: root.OnCatalogueButtonClick()
        onScanClicked: root.OnScanButtonClick()

        actions: [
            FloatingButton {
                id: enterImmersive
                captioned: true
                iconName: "visibility"
                objectName: "immersiveButton"
                text: qsTr("Preview")

                onClicked: root.OnImmersiveModeButtonClick()
            },
            FloatingButton {
                id: leaveImmersive
                captioned: true
                iconName: "edit"
                objectName: "leaveImmersiveButton"
                text: qsTr("Edit")
                visible: false

                onClicked: root.OnImmersiveModeButtonClick()
            },
            FloatingButton {
                id: replaceCorner
                captioned: true
                iconName: "open_with"
                objectName: "replaceCornerButton"
                text: qsTr("Move")
                visible: false

                onClicked: root.OnReplaceCornerButtonClick()
            }
        ]
    }
    ModeSwitch {
        id: views
        hideOnStart: false
        leftText: qsTr("Floor")
        rightText: qsTr("Corner")
    }
    SessionUpdateIndicator {
        id: indicator
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        y: frame.landscape ? views.y + views.height + Theme.unit : frame.catalogueButton.y - height - Theme.largeMargin
    }
}
