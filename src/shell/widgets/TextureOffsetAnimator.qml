// Scrolls the texture of `image`, an item with a `rect uvRect`, sideways by `speed` texture units a frame while it is shown.
import QtQuick

FrameAnimation {
    required property Item image
    property real speed

    running: image.visible

    Component.onCompleted: image.uvRect = Qt.rect(0, 0, image.uvRect.width, image.uvRect.height)
    onTriggered: image.uvRect.x += speed
}
