// A rounded patch of colour that the hidden scene's figures are made of; `area` is its x, y, width and height.
import QtQuick

Surface {
    property rect area

    height: area.height
    radius: Math.min(width, height) / 2
    width: area.width
    x: area.x
    y: area.y
}
