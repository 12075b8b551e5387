// A white rounded surface that swallows presses. Size it yourself, and inset its content by `Theme.margin`.
import QtQuick

Surface {
    border.color: Theme.color("outline")
    radius: Theme.radius

    PressBlocker {
    }
}
