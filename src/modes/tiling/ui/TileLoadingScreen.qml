import QtQuick
import Kavrel.Modes
import Kavrel.Tiling

ARTileLoadingUI {
    errorPanel: error
    loadingTilePanel: loading

    WaitingCard {
        id: loading
        text: qsTr("Loading the tile")
    }
    ErrorToast {
        id: error
        text: qsTr("The tile could not be loaded. Check your connection and try again.")
    }
}
