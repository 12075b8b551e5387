// A rubber duck.
import QtQuick

Item {
    implicitHeight: 112
    implicitWidth: 124

    Blob {
        area: Qt.rect(-4, 46, 44, 24)
        rotation: 50
        tint: "warning"
    }
    Blob {
        area: Qt.rect(4, 52, 104, 60)
        tint: "warning"
    }
    Blob {
        area: Qt.rect(96, 30, 30, 14)
        tint: "art.clay"
    }
    Blob {
        area: Qt.rect(48, 4, 58, 58)
        tint: "warning"
    }
    Blob {
        area: Qt.rect(84, 22, 9, 9)
        tint: "text"
    }
    Blob {
        area: Qt.rect(28, 68, 46, 22)
        rotation: 12
        tint: "art.sunSoft"
    }
}
