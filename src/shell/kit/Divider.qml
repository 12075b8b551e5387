// A hairline between rows. Give it a width.
import QtQuick

Surface {
    implicitHeight: 1
    tint: "outline"
}
