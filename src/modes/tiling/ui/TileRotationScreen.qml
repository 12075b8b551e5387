import QtQuick
import Kavrel.Modes
import Kavrel.Tiling

TileRotationUI {
    id: root
    visible: false

    RotationSheet {
        panel: root
        title: qsTr("Turn the tiles")
    }
}
