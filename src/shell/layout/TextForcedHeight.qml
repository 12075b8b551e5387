// A label that a layout may not squeeze: its minimum height is its preferred height.
import QtQuick
import QtQuick.Layouts

TextLabel {
    Layout.minimumHeight: implicitHeight
}
