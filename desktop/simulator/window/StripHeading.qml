import QtQuick

StripText {
    topPadding: 12
    bottomPadding: 2
    color: "#8b9a9e"
    font.pixelSize: 10
    font.weight: Font.DemiBold
    font.letterSpacing: 1
    font.capitalization: Font.AllUppercase
}
