// The thin bar that shows where a list stands: `T.ScrollIndicator.vertical: ScrollHint {}` (QtQuick.Templates as T).
import QtQuick
import QtQuick.Templates as T

T.ScrollIndicator {
    id: control
    implicitWidth: Theme.unit
    minimumSize: 0.06
    padding: 2

    contentItem: Surface {
        opacity: control.active ? 1 : 0.4
        radius: width / 2
        tint: "outline.strong"
        visible: control.size < 1
    }
}
