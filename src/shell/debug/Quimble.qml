// A bath sponge.
import QtQuick

Blob {
    area: Qt.rect(0, 0, 92, 104)
    radius: Theme.largeRadius
    tint: "accent.light"

    Blob {
        area: Qt.rect(22, 30, 10, 14)
        tint: "text"
    }
    Blob {
        area: Qt.rect(60, 30, 10, 14)
        tint: "text"
    }
    Blob {
        area: Qt.rect(36, 52, 20, 8)
        tint: "accent.dark"
    }
    Blob {
        area: Qt.rect(10, 48, 14, 9)
        tint: "art.clayLight"
    }
    Blob {
        area: Qt.rect(68, 48, 14, 9)
        tint: "art.clayLight"
    }
    Blob {
        area: Qt.rect(38, 10, 9, 9)
        tint: "accent.soft"
    }
}
