import QtQuick

Text {
    width: parent.width
    color: "#e3e9ea"
    font.pixelSize: 12
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
