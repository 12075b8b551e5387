import QtQuick
import Kavrel.Simulator

Window {
    id: window

    required property SimulatedSystem system
    required property PictureTray pictures
    required property size screenSize

    title: "Kavrel AR"
    width: screenSize.width + strip.width
    height: screenSize.height
    color: "#1d2326"

    Item {
        id: phoneScreen

        objectName: "phoneScreen"
        width: window.screenSize.width
        height: window.screenSize.height
    }

    Loader {
        anchors.fill: phoneScreen
        active: window.system.dialog !== SimulatedSystem.None

        sourceComponent: SystemDialogs {
            system: window.system
        }
    }

    Strip {
        id: strip

        x: phoneScreen.width
        height: window.height
        system: window.system
        pictures: window.pictures
        onTurned: {
            window.screenSize = Qt.size(phoneScreen.height, phoneScreen.width);
            // Set outright, since a window that has been resized by hand has lost its bindings.
            window.width = phoneScreen.width + width;
            window.height = phoneScreen.height;
        }
    }
}
